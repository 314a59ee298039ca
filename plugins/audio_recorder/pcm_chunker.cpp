/*
 * Collects bytes until whole chunks can be cut from the front and keeps the rest for the next
 * push.
 */
#include "pcm_chunker.h"

void PcmChunker::reset(qsizetype chunkSize) {
  m_chunkSize = chunkSize > 0 ? chunkSize : 1;
  m_pending.clear();
}

QList<QByteArray> PcmChunker::push(const QByteArray& bytes) {
  QList<QByteArray> chunks;
  if (bytes.isEmpty()) return chunks;
  m_pending.append(bytes);
  qsizetype offset = 0;
  // With a chunk size of 4, 3 bytes pending and 7 pushed, this cuts two chunks and leaves 2 bytes.
  while (m_pending.size() - offset >= m_chunkSize) {
    chunks.append(m_pending.mid(offset, m_chunkSize));
    offset += m_chunkSize;
  }
  if (offset > 0) m_pending.remove(0, offset);
  return chunks;
}
