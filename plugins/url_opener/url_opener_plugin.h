// Opens web addresses (http and https only) in the external browser.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

#include <engine/channels.h>

class UrlOpenerPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/url_opener";
  // Hands the address to the system; true when the system took it.
  using Opener = std::function<bool(const QUrl&)>;

  explicit UrlOpenerPlugin(engine::Messenger& messenger, Opener opener = {}, QObject* parent = nullptr);

  // The address when the text is an absolute http or https URL with a host; an invalid URL otherwise.
  [[nodiscard]] static QUrl launchableUrl(const QVariant& argument);

 private:
  void handleMethod(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);

  Opener m_opener;
};
