#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The admin page's building blocks, its glyphs and its fixed colours.
namespace korvane::admin {

namespace glyph {
inline constexpr char16_t kAdd = 0xe145;
inline constexpr char16_t kAutoAwesome = 0xe65f;
inline constexpr char16_t kCheck = 0xe5ca;
inline constexpr char16_t kCheckCircle = 0xe86c;
inline constexpr char16_t kChevronRight = 0xe5cc;
inline constexpr char16_t kHeadset = 0xe310;
inline constexpr char16_t kHome = 0xe88a;
inline constexpr char16_t kKey = 0xe0da;
inline constexpr char16_t kLock = 0xe897;
inline constexpr char16_t kPlay = 0xe037;
inline constexpr char16_t kRefresh = 0xe5d5;
inline constexpr char16_t kSearch = 0xe8b6;
inline constexpr char16_t kSettings = 0xe8b8;
inline constexpr char16_t kSpeaker = 0xe32d;
inline constexpr char16_t kSpeakerGroup = 0xe32e;
inline constexpr char16_t kStop = 0xe047;
inline constexpr char16_t kStorage = 0xe1db;
inline constexpr char16_t kSync = 0xe627;
inline constexpr char16_t kTextFields = 0xe262;
inline constexpr char16_t kTimer = 0xe425;
inline constexpr char16_t kTv = 0xe333;
inline constexpr char16_t kVisibility = 0xe8f4;
inline constexpr char16_t kVisibilityOff = 0xe8f5;
inline constexpr char16_t kVolumeOff = 0xe04f;
inline constexpr char16_t kWifi = 0xe63e;
inline constexpr char16_t kWifiLock = 0xe1e1;
inline constexpr char16_t kWifiOff = 0xe648;
}  // namespace glyph

// The Wi-Fi panel's and the disk page's own accents (they do not follow the theme colour).
inline const QColor kCyan{0x18, 0xff, 0xff};
inline const QColor kGreenAccent{0x69, 0xf0, 0xae};
inline const QColor kOrange{0xff, 0xab, 0x40};
inline const QColor kRed{0xff, 0x52, 0x52};

// A translucent panel of full width around child.
[[nodiscard]] QWidget* glassContainer(QWidget* child, int padding = 16,
                                      const QColor& fill = QColor(255, 255, 255, 13),
                                      const QColor& border = QColor(255, 255, 255, 26));
// A row of a faint icon, the label and, at its end, the trailing control.
[[nodiscard]] QWidget* settingsTile(const QString& label, char16_t icon, QWidget* trailing);
// A vertical scroll area without background and with a thin bar, around content.
[[nodiscard]] QWidget* scrollArea(QWidget* content);
// A vertical scroll area around a tile grid held at the top.
[[nodiscard]] QWidget* scrollingGrid(QWidget* grid);
// A small faint caption above a panel.
[[nodiscard]] QLabel* sectionHeader(const QString& text);
// A glyph of the icon font as a label.
[[nodiscard]] QLabel* glyphLabel(char16_t glyph, const QColor& colour, int pixelSize,
                                 QWidget* parent = nullptr);

// An icon and a label in a frame tinted with the colour; Tab reaches it, Space or Enter presses it.
class ActionButton final : public Pressable {
  Q_OBJECT
 public:
  ActionButton(const QString& label, char16_t icon, const QColor& colour, std::function<void()> onTap,
               QWidget* parent = nullptr);
  // Filled with the colour and dark ink (the page's main actions) instead of a tinted frame.
  void setFilled(bool filled);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override {
    return {sizeHint().width() / 2, sizeHint().height()};
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_icon;
  QColor m_colour;
  bool m_filled = false;
};

}  // namespace korvane::admin
