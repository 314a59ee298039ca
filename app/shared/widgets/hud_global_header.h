#pragma once

#include "core/constants/maker.h"
#include "core/helpers/observed_value.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class QStackedLayout;

namespace korvane {

class HeaderActionButton;
class ServerItem;
class Settings;

// What the header shows and what its buttons do, handed in by the main screen. Values left out read as
// their defaults (no settings: the default settings; no link state: not connected; no page: the
// connection page); buttons without an action do nothing.
struct HudHeaderSource {
  ObservedValue<Settings> settings;
  ObservedValue<bool> isConnected;
  ObservedValue<std::shared_ptr<ServerItem>> currentServer;
  ObservedValue<int> selectedMenuIndex;
  ObservedValue<QString> pageTitle;
  ObservedValue<bool> isDrawerCollapsed;
  ObservedValue<bool> isPlaylistOpen;
  // The subtitle on a page (none: the player's name on every page).
  std::function<QString(int pageIndex, const QString& serverName)> subtitleFor;
  std::function<void()> toggleDrawer;
  // "Yes" in the power-off confirmation, with the admin key of the settings when it was opened.
  std::function<void(const QString& adminKey)> powerOff;
  std::function<void()> logout;
  std::function<void()> toggleQueue;
  std::function<void()> openRemoteControl;
};

// The header of the main screen: the product title over the player's name (or the maker's address on the
// connection pages), a large clock with the date, the shell's action buttons (drawer, power off, logout,
// queue, remote control) and the page title as a faint tilted watermark behind it all. It arranges itself
// for mobile below a window width of 650, else for tablet; the clock ticks every second.
class HudGlobalHeader final : public QWidget {
  Q_OBJECT
 public:
  explicit HudGlobalHeader(HudHeaderSource source, QWidget* parent = nullptr);

  struct ClockText {
    QString time;
    QString suffix;  // " AM", " PM", or empty in the 24-hour form
  };
  [[nodiscard]] static ClockText clockText(const QTime& time, bool is24Hour);
  // "Mon, Jan 5" (shown in capitals).
  [[nodiscard]] static QString dateText(const QDate& date);
  [[nodiscard]] static QString _getWeekday(int n);
  [[nodiscard]] static QString _getMonth(int n);
  // The subtitle naming the player: "[" + name + "]".
  [[nodiscard]] static QString playerSubtitle(const QString& serverName);
  [[nodiscard]] static QString watermarkFor(const QString& pageTitle, bool upper);

  static constexpr const char* kTitle = "korvane Remote";
  static constexpr const char* kMakerAddress = korvane::kMakerAddress;

  [[nodiscard]] bool isMobileArrangement() const { return m_mobile; }
  [[nodiscard]] QString watermark() const { return m_watermark; }
  // How many times the faint box with the watermark has been drawn afresh: once per text, size, font and
  // colour, however often the header repaints.
  [[nodiscard]] int watermarkRenderCount() const { return m_watermarkRenders; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Arrangement {
    QWidget* root = nullptr;
    HeaderActionButton* menu = nullptr;
    QLabel* title = nullptr;
    QLabel* subtitle = nullptr;
    QLabel* time = nullptr;
    QLabel* suffix = nullptr;
    QLabel* date = nullptr;
    HeaderActionButton* power = nullptr;
    HeaderActionButton* logout = nullptr;
    HeaderActionButton* queue = nullptr;
    HeaderActionButton* remote = nullptr;
  };
  void _buildTabletLayout();
  void _buildMobileLayout();
  void makeButtons(Arrangement& a, QWidget* parent);
  void tick();
  void refresh();
  void chooseArrangement();
  void renderWatermark(const QRectF& box);
  [[nodiscard]] Settings settings() const;

  HudHeaderSource m_source;
  Arrangement m_tablet;
  Arrangement m_mobileA;
  QStackedLayout* m_stack = nullptr;
  QTimer* m_clock;
  bool m_mobile = false;
  QString m_watermark;
  QColor m_theme;
  // The box with the watermark as last drawn, with what it was drawn for.
  struct Watermark {
    QString text;
    QRectF box;
    QFont font;
    QColor colour;
    qreal ratio = 0;
    QImage image;
    QPointF origin;
  } m_watermarkCache;
  int m_watermarkRenders = 0;
};

}  // namespace korvane
