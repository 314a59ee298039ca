/*
 * Turns the text of a pairing QR code into a port and a list of addresses, or into an error
 * message. The port is cut off at the last colon and the rest is split at commas; a bad port
 * rejects the whole text, a bad entry only itself.
 */
#include "features/shareqr/pairing_text.h"

#include "core/helpers/address.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPairing, "korvane.pairing")

namespace korvane {

namespace {

const QString kInvalidFormat = QStringLiteral("Invalid QR Code format.");
const QString kNoAddress = QStringLiteral("No IP Address found in QR Code.");

}  // namespace

PairingTextResult readPairingText(const QString& text) {
  QString rest = text;
  rest.remove(QStringLiteral("ws://"));
  rest = rest.trimmed();
  if (rest.isEmpty()) return {std::nullopt, kInvalidFormat};

  QString port = QStringLiteral("8091");
  QString addressPart = rest;
  const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
  if (colon >= 0) {
    const QString portText = rest.mid(colon + 1);
    addressPart = rest.left(colon);
    if (!portText.isEmpty()) {
      // The port ends up in a URL: only a plain decimal port is taken.
      const auto parsed = address::parsePort(portText);
      if (!parsed) {
        qCWarning(lcPairing) << "pairing text with a port that is not 1-65535 ignored";
        return {std::nullopt, kInvalidFormat};
      }
      port = QString::number(*parsed);
    }
  }

  PairingText pairing;
  pairing.port = port;
  const QStringList entries = addressPart.split(QLatin1Char(','));
  for (const QString& entry : entries) {
    if (entry.trimmed().isEmpty()) continue;
    const auto ip = address::parseIpv4(entry);
    if (!ip) {
      // The text comes from a scanned code and can be long, so the log takes at most 64 characters
      // of it.
      qCWarning(lcPairing).noquote() << "pairing entry that is not an IPv4 address skipped:"
                                     << entry.trimmed().left(64);
      continue;
    }
    pairing.addresses << *ip;
  }
  if (pairing.addresses.isEmpty()) return {std::nullopt, kNoAddress};
  return {pairing, {}};
}

}  // namespace korvane
