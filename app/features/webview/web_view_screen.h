#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;
class QStackedLayout;

namespace korvane {

class EmbeddedWebView;

// The player's TV-mode page (page 123) in an embedded web view, full screen and in landscape: a progress
// bar while it loads, zoom from 1 to 5 (Ctrl+wheel, pinch, Ctrl +/-), and the error view with Retry when
// the main frame fails. The view goes only to the player's own origin.
class WebViewScreen final : public QWidget {
  Q_OBJECT
 public:
  // address may be empty or invalid: the page then says so and loads nothing.
  explicit WebViewScreen(const QUrl& address, QWidget* parent = nullptr);
  ~WebViewScreen() override;

  // "http://<ip>:<port>/video_page?password=<password, percent-encoded>"; an empty address when the IP
  // or the port is not valid.
  [[nodiscard]] static QUrl addressFor(const QString& ip, const QString& port, const QString& password);
  // The error view's text for a failed load.
  [[nodiscard]] static QString errorMessageFor(int code, const QString& description);

  static constexpr double kMinZoom = 1.0;
  static constexpr double kMaxZoom = 5.0;

  [[nodiscard]] bool isLoading() const { return m_isLoading; }
  [[nodiscard]] bool hasError() const { return m_hasError; }
  [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_errorMessage; }
  [[nodiscard]] int progress() const { return m_progress; }
  [[nodiscard]] double zoom() const { return m_zoom; }
  [[nodiscard]] bool showsProgressBar() const;
  [[nodiscard]] EmbeddedWebView* webViewController() const { return m_web; }
  // Which body shows: the web view, the error view or the invalid-address text.
  enum class Body { Web, Error, InvalidAddress };
  [[nodiscard]] Body body() const;

  void setZoom(double factor);
  void _handleWebError(int code, const QString& description);
  void _reloadWebView();
  void retry();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void _toggleFullScreen();
  void createWebView();
  void refreshBody();

  QUrl m_address;
  QPointer<EmbeddedWebView> m_web;
  bool m_isLoading = true;
  bool m_hasError = false;
  std::optional<QString> m_errorMessage;
  int m_progress = 0;
  double m_zoom = 1.0;
  QStackedLayout* m_stack = nullptr;
  QWidget* m_webPage = nullptr;
  QWidget* m_errorView = nullptr;
  QLabel* m_errorText = nullptr;
  QWidget* m_invalidView = nullptr;
  QProgressBar* m_bar = nullptr;
};

}  // namespace korvane
