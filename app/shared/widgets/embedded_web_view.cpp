#include "shared/widgets/embedded_web_view.h"

#include "core/constants/channels.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace korvane {

EmbeddedWebView::EmbeddedWebView(const Options& options, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QVariantList origins;
  for (const QString& origin : options.origins) origins << origin;
  m_view = engine::messenger().createView(
      channels::kWebView,
      QVariantMap{
          {"origins", origins}, {"autoplay", options.autoplay}, {"accessibleName", options.accessibleName}},
      this);
  if (!m_view) {
    auto* text = new QLabel(QStringLiteral("The web view is not available."), this);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(text);
    return;
  }
  layout->addWidget(m_view);
  setFocusProxy(m_view);
  m_channel = channels::kWebView + QLatin1Char('/') + m_view->property("korvane.viewId").toString();
  engine::StreamListener listener;
  QPointer<EmbeddedWebView> self(this);
  listener.onEvent = [self](const QVariant& value) {
    if (!self) return;
    const QVariantMap e = value.toMap();
    const QString kind = e.value(QStringLiteral("event")).toString();
    const QUrl url(e.value(QStringLiteral("url")).toString());
    if (kind == QLatin1String("loadStarted"))
      emit self->loadStarted(url);
    else if (kind == QLatin1String("loadFinished"))
      emit self->loadFinished(e.value(QStringLiteral("ok")).toBool(), url);
    else if (kind == QLatin1String("loadError")) {
      emit self->loadError(e.value(QStringLiteral("message")).toString());
      emit self->loadFailed(e.value(QStringLiteral("code")).toInt(),
                            e.value(QStringLiteral("description")).toString());
    } else if (kind == QLatin1String("httpError"))
      emit self->httpError(e.value(QStringLiteral("status")).toInt(),
                           e.value(QStringLiteral("description")).toString());
    else if (kind == QLatin1String("progress"))
      emit self->progressChanged(e.value(QStringLiteral("percent")).toInt());
    else if (kind == QLatin1String("titleChanged"))
      emit self->titleChanged(e.value(QStringLiteral("title")).toString());
    else if (kind == QLatin1String("navigationRefused")) {
      emit self->navigationRefused(url);
      if (e.value(QStringLiteral("redirect")).toBool()) emit self->redirectRefused(url);
    }
  };
  m_events = engine::messenger().listen(m_channel + QStringLiteral("/events"), {}, std::move(listener));
}

void EmbeddedWebView::call(const QString& method, const QVariantMap& arguments,
                           std::function<void(const engine::MethodResult&)> done) {
  if (m_channel.isEmpty()) {
    if (done) done(engine::MethodResult::error(QStringLiteral("no_view"), QStringLiteral("no web view")));
    return;
  }
  engine::messenger().invokeMethod(m_channel, method, arguments, std::move(done));
}

void EmbeddedWebView::load(const QUrl& url) {
  call(QStringLiteral("load"), {{"url", url.toString(QUrl::FullyEncoded)}});
}

void EmbeddedWebView::loadHtml(const QString& html, const QUrl& baseUrl) {
  call(QStringLiteral("load"), {{"html", html}, {"baseUrl", baseUrl.toString()}});
}

void EmbeddedWebView::reload() { call(QStringLiteral("reload"), {}); }

void EmbeddedWebView::setZoom(double factor) { call(QStringLiteral("zoom"), {{"factor", factor}}); }

void EmbeddedWebView::evaluate(const QString& script, std::function<void(const QVariant&, bool)> done) {
  call(QStringLiteral("evaluate"), {{"script", script}}, [done](const engine::MethodResult& r) {
    if (done) done(r.value, r.ok);
  });
}

}  // namespace korvane
