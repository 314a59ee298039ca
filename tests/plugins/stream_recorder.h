// Listens to an event channel and keeps what arrives (tests).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include <engine/channels.h>

// Collects a channel's events for a test to check: recordStream() subscribes, and its callbacks
// fill the record while the event loop runs.
struct StreamRecord {
  QList<QByteArray> chunks;
  QStringList errors;  // "code: message"
  bool done = false;
  [[nodiscard]] qsizetype totalBytes() const {
    qsizetype total = 0;
    for (const QByteArray& chunk : chunks) total += chunk.size();
    return total;
  }
};

// Each callback holds its own reference to the record, which therefore lives as long as the
// listener.
inline engine::Subscription recordStream(const QString& channel,
                                         const std::shared_ptr<StreamRecord>& record) {
  engine::StreamListener listener;
  // An event that can't convert to bytes adds an empty chunk.
  listener.onEvent = [record](const QVariant& event) { record->chunks.append(event.toByteArray()); };
  listener.onError = [record](const QString& code, const QString& message) {
    record->errors.append(code + QStringLiteral(": ") + message);
  };
  listener.onDone = [record] { record->done = true; };
  return engine::messenger().listen(channel, {}, std::move(listener));
}
