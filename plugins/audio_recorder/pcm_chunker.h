// Cuts a byte stream into chunks of exactly one size; what is left over waits for the next bytes.
#pragma once

#include <QByteArray>
#include <QList>

class PcmChunker {
 public:
  explicit PcmChunker(qsizetype chunkSize = 512) : m_chunkSize(chunkSize) {}

  // Starts afresh with the chunk size, dropping any remainder.
  void reset(qsizetype chunkSize);
  // The whole chunks that the bytes complete, oldest first.
  [[nodiscard]] QList<QByteArray> push(const QByteArray& bytes);
  [[nodiscard]] qsizetype remainder() const { return m_pending.size(); }
  [[nodiscard]] qsizetype chunkSize() const { return m_chunkSize; }

 private:
  qsizetype m_chunkSize;
  QByteArray m_pending;
};
