/*
 * Turns the JSON text of a frame, and then the value of each key, into the typed values that
 * controllers use. A Parsed result is a value, ignored, a failure, or a partial value that carries
 * a failure together with what was read before it. The field readers return an optional Failure,
 * so the recurring "if (auto f = ...) return *f;" stops at the first refused field, and the order
 * of the reads decides which failure is reported. Small helpers in the unnamed namespace serve the
 * keys that share a shape.
 */
#include "core/protocol/parse.h"

#include "core/protocol/fields.h"

#include <cmath>

namespace korvane::protocol {

namespace {

// Accepts integers and reals alike and saturates at the limits of int: 7.9 gives 7 and 1e12 gives
// 2147483647.
Parsed<int> truncatedNumber(const Json& value) {
  double d = 0.0;
  if (auto f = readNumber(nullptr, value, &d)) return *f;
  return truncatedToInt(d);
}

Parsed<double> finiteNumber(const Json& value) {
  double d = 0.0;
  if (auto f = readNumber(nullptr, value, &d)) return *f;
  return d;
}

Parsed<bool> flagValue(const Json& value) {
  bool b = false;
  if (auto f = readFlag(nullptr, value, &b)) return *f;
  return b;
}

// For keys where another kind of value has no meaning and must not count as an error;
// requiredObject below is the strict counterpart, which reports a failure for the same input.
Parsed<Json> objectOrIgnored(const Json& value) {
  if (!value.is_object()) return Parsed<Json>::ignored();
  return value;
}

Parsed<Json> requiredObject(const Json& value) {
  if (auto f = requireObject(nullptr, value)) return *f;
  return value;
}

// A list field that may be absent (then empty).
std::optional<Failure> readOptionalList(const Json& object, const char* key, Json* out) {
  const Json& v = field(object, key);
  // A missing key and an explicit null both give an empty array, so callers can loop over the
  // result without a test. Any other kind that is not a list is refused.
  if (v.is_null()) {
    *out = Json::array();
    return std::nullopt;
  }
  if (auto f = requireList(key, v)) return f;
  *out = v;
  return std::nullopt;
}

// All three fields are required. On a failure out may already hold the earlier fields, so the
// caller must drop the entry.
std::optional<Failure> readQueueEntry(const Json& entry, PlaylistItem* out) {
  if (!entry.is_object()) return mustBe("queue item", "an object", entry);
  if (auto f = readInteger("fileid", field(entry, "fileid"), &out->fileid)) return f;
  if (auto f = readText("filepath", field(entry, "filepath"), &out->filepath)) return f;
  if (auto f = readText("title", field(entry, "title"), &out->title)) return f;
  return std::nullopt;
}

// The band must already be known to be a number, because get<double> throws on other kinds. 12
// stays an integer, 12.5 is a real, and 18446744073709551615 becomes a real because readInteger
// refuses it.
BandValue bandValueOf(const Json& band) {
  qint64 whole = 0;
  // A whole number beyond 64 signed bits cannot go back as it came; it is kept as a real.
  if (band.is_number_integer() && !readInteger(nullptr, band, &whole)) return BandValue::integer(whole);
  return BandValue(band.get<double>());
}

}  // namespace

Parsed<Json> parseFrame(const QString& text) {
  // A named variable, because the string_view passed to parseJson only points at these bytes and
  // they must outlive the call.
  const QByteArray utf8 = text.toUtf8();
  QString error;
  auto frame = parseJson(std::string_view(utf8.constData(), size_t(utf8.size())), &error);
  if (!frame) return Failure{error};
  if (!frame->is_object()) return mustBe("frame", "an object", *frame);
  return std::move(*frame);
}

// The kind is tested first because get<std::string> throws on anything but a string.
bool isServerOff(const Json& value) { return value.is_string() && value.get<std::string>() == "serveroff"; }

Parsed<bool> parseChkAdmin(const Json& value) { return flagValue(value); }

Parsed<FlyingTextData> parseFlyText(const Json& value) {
  if (auto f = requireObject(nullptr, value)) return *f;
  FlyingTextData data;
  if (auto f = readFlag("isShow", field(value, "isShow"), &data.isShow)) return *f;
  if (auto f = readFlag("animation", field(value, "animation"), &data.animation)) return *f;
  if (auto f = readFlag("random_color", field(value, "random_color"), &data.randomColor)) return *f;
  // Unlike the optional lists elsewhere, templates must be there: a missing key reads as null,
  // which requireList refuses.
  const Json& templates = field(value, "templates");
  if (auto f = requireList("templates", templates)) return *f;
  data.templates = templates;
  return data;
}

Parsed<SessionInfo> parseSessionInfo(const Json& value) {
  if (auto f = requireObject(nullptr, value)) return *f;
  SessionInfo info;
  if (auto f = readFlag("onoff", field(value, "onoff"), &info.onoff)) return *f;
  if (auto f = readInteger("sessionofftime", field(value, "sessionofftime"), &info.sessionOffTime)) return *f;
  if (auto f = readFlag("showhide", field(value, "showhide"), &info.showHide)) return *f;
  if (auto f = readFlag("sessionend", field(value, "sessionend"), &info.sessionEnd)) return *f;
  return info;
}

Parsed<QString> parseSessionReminder(const Json& value) { return textForm(value); }

Parsed<Json> parseGas(const Json& value) { return objectOrIgnored(value); }

Parsed<QueueReport> parsePlaylistItems(const Json& value) {
  if (auto f = requireObject(nullptr, value)) return *f;
  QueueReport report;
  // An absent or null index keeps the default of 1 from QueueReport; an index of another kind
  // refuses the whole report, without a partial value.
  if (const Json& index = field(value, "currentIndex"); !index.is_null()) {
    double d = 0.0;
    if (auto f = readNumber("currentIndex", index, &d)) return *f;
    report.currentIndex = truncatedToInt(d);
  }
  Json entries;
  if (auto f = readOptionalList(value, "items", &entries)) return *f;
  // Read before the queue entries, so that a partial report caused by a bad entry already carries
  // the index and the random mode.
  if (const Json& random = field(value, "randomMode"); !random.is_null()) {
    if (auto f = readFlag("randomMode", random, &report.randomMode)) return *f;
  }
  QList<PlaylistItem> items;
  items.reserve(qsizetype(entries.size()));
  for (const Json& entry : entries) {
    PlaylistItem item;
    // report.items has not been set at this point, so the partial report has no queue at all
    // rather than the entries read so far.
    if (auto f = readQueueEntry(entry, &item)) return Parsed<QueueReport>::partial(report, *f);
    items.append(std::move(item));
  }
  // A message without items also arrives here and sets an empty list, which is different from
  // having no value.
  report.items = std::move(items);
  return report;
}

Parsed<QList<LibraryRow>> parseLibraries(const Json& value) {
  if (!value.is_array()) return Parsed<QList<LibraryRow>>::ignored();
  QList<LibraryRow> rows;
  for (const Json& row : value) {
    // Elements that are too short or not lists are skipped without a failure; only a wrong kind or
    // name in a long enough element stops the reading. The fields used are id, name and kind, at
    // positions 0, 1 and 2.
    if (!row.is_array() || row.size() < 3) continue;
    LibraryRow library;
    if (auto f = readText("library kind", row[2], &library.kind))
      return Parsed<QList<LibraryRow>>::partial(rows, *f);
    // A null name is allowed and leaves library.name as it was constructed.
    if (!row[1].is_null()) {
      if (auto f = readText("library name", row[1], &library.name))
        return Parsed<QList<LibraryRow>>::partial(rows, *f);
    }
    library.id = textForm(row[0]);
    rows.append(std::move(library));
  }
  return rows;
}

Parsed<ArtistsPage> parseArtists(const Json& value) {
  // present is false for a null as well, so "artists": null is ignored, while "artists": 5 goes on
  // to requireList and is a failure.
  if (!value.is_object() || !present(value, "artists")) return Parsed<ArtistsPage>::ignored();
  const Json& records = field(value, "artists");
  if (auto f = requireList("artists", records)) return *f;
  ArtistsPage page;
  qint64 current = 0;
  qint64 total = 0;
  if (auto f = readInteger("limitpageindex", field(value, "limitpageindex"), &page.limitPageIndex)) return *f;
  if (auto f = readInteger("currentpage", field(value, "currentpage"), &current)) return *f;
  if (auto f = readInteger("totalpage", field(value, "totalpage"), &total)) return *f;
  // The page numbers are read as 64 bits and then saturated, so 3000000000 becomes 2147483647
  // instead of wrapping. limitPageIndex keeps its full width.
  page.currentPage = clampedToInt(current);
  page.totalPage = clampedToInt(total);
  for (const Json& record : records) {
    QString error;
    ArtistPtr artist = ArtistRecord::fromJson(record, &error);
    // One refused record refuses the whole page; the records already collected are not handed
    // over.
    if (!artist) return Failure{error};
    page.records << std::move(artist);
  }
  return page;
}

Parsed<LibraryItemsPage> parseLibraryItems(const Json& value) {
  // Whatever the answer holds, it is the answer to the page asked for: even a refused one comes with an
  // (empty) page, so that the busy mark does not stay on.
  LibraryItemsPage page;
  if (auto f = requireObject(nullptr, value)) return Parsed<LibraryItemsPage>::partial(page, *f);
  if (const Json& items = field(value, "items"); !items.is_null()) {
    if (auto f = requireList("items", items)) return Parsed<LibraryItemsPage>::partial(page, *f);
    // Collected apart from the page, so that a refused row returns a page with no rows instead of
    // the first few.
    MediaRows rows;
    for (const Json& fields : items) {
      QString error;
      MediaRowPtr row = MediaRow::fromJson(fields, &error);
      if (!row) return Parsed<LibraryItemsPage>::partial(page, Failure{error});
      rows.append(std::move(row));
    }
    page.rows = std::move(rows);
  }
  qint64 number = 0;
  if (auto f = readInteger("limitpageindex", field(value, "limitpageindex"), &number))
    return Parsed<LibraryItemsPage>::partial(std::move(page), *f);
  // Each optional is set only after its read succeeded, so the ones left empty show where reading
  // stopped. With a bad "pagesize", the partial page holds the rows and limitPageIndex but neither
  // pageSize nor totalPage.
  page.limitPageIndex = clampedToInt(number);
  if (auto f = readInteger("pagesize", field(value, "pagesize"), &number))
    return Parsed<LibraryItemsPage>::partial(std::move(page), *f);
  page.pageSize = clampedToInt(number);
  double total = 0.0;
  if (auto f = readNumber("totalpage", field(value, "totalpage"), &total))
    return Parsed<LibraryItemsPage>::partial(std::move(page), *f);
  // Rounding comes first and leaves a whole number, so truncatedToInt only limits the range: 2.5
  // gives 3 and 2.4 gives 2.
  page.totalPage = truncatedToInt(std::round(total));  // std::round: halves away from zero
  return page;
}

Parsed<int> parseAudioTracks(const Json& value) { return truncatedNumber(value); }

Parsed<double> parseVolume(const Json& value) { return finiteNumber(value); }

Parsed<bool> parseMute(const Json& value) { return flagValue(value); }

Parsed<QString> parseRepeat(const Json& value) { return textForm(value); }

Parsed<QString> parseChannel(const Json& value) { return textForm(value); }

Parsed<int> parseAudioTrack(const Json& value) { return truncatedNumber(value); }

Parsed<bool> parseOriginalRatio(const Json& value) { return flagValue(value); }

// The layouts are passed on unchecked and uncut, whatever kind each one is; boundedKeyboards
// applies the limits and skips layouts that are not objects.
Parsed<QList<Json>> parseKeyboards(const Json& value) {
  if (!value.is_array()) return Parsed<QList<Json>>::ignored();
  QList<Json> layouts;
  for (const Json& layout : value) layouts << layout;
  return layouts;
}

Parsed<int> parseCurrentIndex(const Json& value) { return truncatedNumber(value); }

Parsed<PlayState> parsePlayState(const Json& value) { return playStateFromText(textForm(value)); }

Parsed<double> parseDurationChanged(const Json& value) { return finiteNumber(value); }

Parsed<double> parsePositionChanged(const Json& value) { return finiteNumber(value); }

Parsed<double> parseDuration(const Json& value) { return finiteNumber(value); }

Parsed<QList<Json>> parseCollections(const Json& value) {
  if (!value.is_array()) return Parsed<QList<Json>>::ignored();
  QList<Json> entries;
  for (const Json& entry : value) {
    // Strict where parseCollectionItems is lenient: a single entry that is not an object refuses
    // the whole list, and no earlier entries are returned.
    if (auto f = requireObject("collection entry", entry)) return *f;
    entries << entry;
  }
  return entries;
}

Parsed<QList<Json>> parseCollectionItems(const Json& value) {
  // The player nests the list up to two levels deep under the same key.
  static constexpr const char* kNested = "getcollectionitems";
  // Takes the first list found in value, {key: list} or {key: {key: list}}, in that order. field
  // gives null for anything but an object, so the deeper look-ups need no kind test of their own.
  // rows points into value, not at a copy.
  const Json* rows = nullptr;
  if (value.is_array()) {
    rows = &value;
  } else if (const Json& inner = field(value, kNested); inner.is_array()) {
    rows = &inner;
  } else if (const Json& innermost = field(inner, kNested); innermost.is_array()) {
    rows = &innermost;
  }
  if (!rows) return Parsed<QList<Json>>::ignored();
  QList<Json> kept;
  for (const Json& row : *rows) {
    if (row.is_array()) kept << row;
  }
  return kept;
}

Parsed<MediaRows> parseFavorites(const Json& value) {
  if (!value.is_array()) return Parsed<MediaRows>::ignored();
  MediaRows rows;
  for (const Json& fields : value) {
    // An element that is not a list is passed over, but a list that MediaRow::fromJson refuses
    // fails the whole answer.
    if (!fields.is_array()) continue;
    QString error;
    MediaRowPtr row = MediaRow::fromJson(fields, &error);
    if (!row) return Failure{error};
    rows << std::move(row);
  }
  return rows;
}

Parsed<EqualizerReport> parseEqualizer(const Json& value) {
  // The positions are fixed: band values, tempo, key, as in [[12, 3.5], 12.0, 12.0]. Elements
  // after the third are not looked at.
  if (!value.is_array() || value.size() < 3) return Parsed<EqualizerReport>::ignored();
  EqualizerReport report;
  if (auto f = requireList("band values", value[0])) return *f;
  for (const Json& band : value[0]) {
    double d = 0.0;
    // d is read only as a check: it ensures that the band is a finite number before bandValueOf
    // converts it, which keeps integer and real apart.
    if (auto f = readNumber("band value", band, &d)) return *f;
    report.bandValues << bandValueOf(band);
  }
  // Tempo and key must be written with a fraction part: 12.0 is accepted, 12 is refused.
  if (auto f = readReal("tempo", value[1], &report.tempo)) return *f;
  if (auto f = readReal("key", value[2], &report.key)) return *f;
  return report;
}

Parsed<EmojiMessageModel> parseEmojiMessages(const Json& value) {
  if (auto f = requireObject(nullptr, value)) return *f;
  EmojiMessageModel model;
  if (auto f = readOptionalList(value, "emoji", &model.emoji)) return *f;
  if (auto f = readOptionalList(value, "message", &model.message)) return *f;
  return model;
}

Parsed<Json> parseUserFiles(const Json& value) { return requiredObject(value); }

Parsed<Json> parseNetworkFiles(const Json& value) {
  if (!value.is_object() || !present(value, "filelist")) return Parsed<Json>::ignored();
  if (auto f = requireList("filelist", field(value, "filelist"))) return *f;
  // Returns the whole object, not just the list, so the other fields of the listing reach the
  // caller too.
  return value;
}

Parsed<Json> parseTvChannels(const Json& value) { return objectOrIgnored(value); }

Parsed<Json> parseTvFiles(const Json& value) {
  if (!value.is_array()) return Parsed<Json>::ignored();
  return value;
}

Parsed<TvGroupRequest> parseTvGroupRequest(const Json& files, int fileIndex) {
  // The negative test must come before the cast, which would turn -1 into a huge index. In a list
  // of two files, index 2 is already outside and gives ignored.
  if (!files.is_array() || fileIndex < 0 || size_t(fileIndex) >= files.size())
    return Parsed<TvGroupRequest>::ignored();
  const Json& file = files[size_t(fileIndex)];
  if (auto f = requireObject("channel file", file)) return *f;
  TvGroupRequest request;
  if (auto f = readText("filename", field(file, "filename"), &request.fileName)) return *f;
  const Json& groups = field(file, "groupdata");
  // A file without groups is a normal case and gives nothing to request. A first group that is not
  // a list or is empty counts as malformed and fails below. The file name was checked earlier, so
  // a bad name fails even when there are no groups.
  if (!groups.is_array() || groups.empty()) return Parsed<TvGroupRequest>::ignored();
  const Json& first = groups[0];
  if (!first.is_array() || first.empty())
    return mustBe("channel group", "a list of at least one field", first);
  request.group = textForm(first[0]);
  return request;
}

Parsed<Json> parseYtData(const Json& value) { return requiredObject(value); }

Parsed<YtMorePage> parseYtMoreData(const Json& value) {
  if (!value.is_object()) return Parsed<YtMorePage>::ignored();
  // A refused answer still comes with an empty page: it is the answer to the pending request.
  YtMorePage page;
  if (const Json& result = field(value, "result"); !result.is_null()) {
    // "hasmore" has not been read yet, so the partial page has no result and keeps hasMore at its
    // default of false.
    if (auto f = requireList("result", result)) return Parsed<YtMorePage>::partial(page, *f);
    page.result = result;
  }
  // Kept as raw JSON of whatever kind the player sent; only an absent or null value leaves the
  // default.
  if (const Json& hasMore = field(value, "hasmore"); !hasMore.is_null()) page.hasMore = hasMore;
  return page;
}

Parsed<Json> parseYtDownloads(const Json& value) { return requiredObject(value); }

// For this payload and the two after it only the outer kind is checked; the fields inside go to
// the caller as received.
Parsed<Json> parseWifiScan(const Json& value) { return objectOrIgnored(value); }

Parsed<Json> parseWifiConnect(const Json& value) { return objectOrIgnored(value); }

Parsed<Json> parseAudioDevices(const Json& value) { return objectOrIgnored(value); }

}  // namespace korvane::protocol
