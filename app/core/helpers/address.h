#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace korvane::address {

// A dotted-quad IPv4 address (surrounding blanks allowed), in canonical form; nothing for anything else.
[[nodiscard]] std::optional<QString> parseIpv4(const QString& text);

// A port 1-65535 written in decimal digits (surrounding blanks allowed).
[[nodiscard]] std::optional<quint16> parsePort(const QString& text);

// "ws://<ip>:<port>" from a checked address and port; nothing when either is not valid.
[[nodiscard]] std::optional<QUrl> webSocketUrl(const QString& ip, const QString& port);

// "http://<ip>:<port><path>" with an optional query; nothing when the address or port is not valid.
[[nodiscard]] std::optional<QUrl> httpUrl(const QString& ip, const QString& port, const QString& path,
                                          const QString& query = {});

}  // namespace korvane::address
