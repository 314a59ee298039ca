#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// What a pairing QR code says: the player's addresses in their order and its WebSocket port.
struct PairingText {
  QStringList addresses;  // dotted IPv4, canonical form
  QString port;           // decimal 1-65535
};

// The result of reading a pairing text: the addresses and port, or the message the user sees.
struct PairingTextResult {
  std::optional<PairingText> pairing;
  QString error;  // "Invalid QR Code format." or "No IP Address found in QR Code." when pairing is empty
};

// Reads "[ws://]<ip>[,<ip>...][:<port>]". Every "ws://" is dropped first. Entries that are blank or not a
// dotted IPv4 address are skipped (each with a log line); a port that is present must be decimal 1-65535.
[[nodiscard]] PairingTextResult readPairingText(const QString& text);

}  // namespace korvane
