/*
 * Cuts counts and lists taken from a message down to the bounds in the header and records a Cut
 * for what was dropped. The functions only append to cuts, so one list can collect the results of
 * several calls and then go to describe; it gains nothing when all is within bounds.
 */
#include "core/protocol/bounds.h"

#include <QStringList>

#include <algorithm>

namespace korvane::protocol {

QString describe(const QList<Cut>& cuts) {
  QStringList parts;
  for (const Cut& cut : cuts)
    parts << QStringLiteral("%1 %2, %3 kept").arg(cut.had).arg(cut.what).arg(cut.kept);
  return parts.join(QStringLiteral("; "));
}

// Only the upper end is bounded: 0 or a negative count comes back unchanged.
int boundedAudioTracks(int count, QList<Cut>* cuts) {
  if (count <= kMaxAudioTracks) return count;
  cuts->append({QStringLiteral("audio tracks"), count, kMaxAudioTracks});
  return kMaxAudioTracks;
}

void boundList(Json* list, int max, const char* what, QList<Cut>* cuts) {
  if (!list->is_array() || list->size() <= size_t(max)) return;
  // Recorded before the erase, while size() still gives the original length.
  cuts->append({QString::fromLatin1(what), qint64(list->size()), max});
  list->erase(list->begin() + max, list->end());
}

void boundListIn(Json* object, const char* key, int max, const char* what, QList<Cut>* cuts) {
  if (!object->is_object()) return;
  const auto it = object->find(key);
  if (it != object->end()) boundList(&*it, max, what, cuts);
}

QList<Json> boundedKeyboards(const QList<Json>& layouts, QList<Cut>* cuts) {
  QList<Json> kept = layouts.mid(0, kMaxKeyboards);
  if (layouts.size() > kMaxKeyboards)
    cuts->append({QStringLiteral("keyboard layouts"), qint64(layouts.size()), kMaxKeyboards});
  // One cut of each kind is reported, the largest, whichever layout or row it was in.
  Cut rows{QStringLiteral("keyboard rows"), 0, kMaxKeyboardRows};
  // had starts at 0, which also marks that nothing was cut. Two layouts of 15 and 20 rows give a
  // single cut with 20 had and 12 kept.
  Cut keys{QStringLiteral("keys in a row"), 0, kMaxKeysPerRow};
  auto cutTo = [](Json* list, int max, Cut* cut) {
    if (!list->is_array() || list->size() <= size_t(max)) return;
    cut->had = std::max(cut->had, qint64(list->size()));
    list->erase(list->begin() + max, list->end());
  };
  for (Json& layout : kept) {
    if (!layout.is_object()) continue;
    const auto it = layout.find("keys");
    if (it == layout.end()) continue;
    cutTo(&*it, kMaxKeyboardRows, &rows);
    if (!it->is_array()) continue;
    // Rows beyond the bound are already gone here, so their keys are not counted.
    for (Json& row : *it) cutTo(&row, kMaxKeysPerRow, &keys);
  }
  if (rows.had) cuts->append(rows);
  if (keys.had) cuts->append(keys);
  return kept;
}

}  // namespace korvane::protocol
