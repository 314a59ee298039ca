/*
 * Turns one JSON map into an immutable shared record, checking the fields in turn and stopping at
 * the first bad one.
 */
#include "data/models/artist_record.h"

namespace korvane {

std::shared_ptr<const ArtistRecord> ArtistRecord::fromJson(const Json& map, QString* error) {
  auto fail = [error](const char* reason) -> std::shared_ptr<const ArtistRecord> {
    if (error) *error = QString::fromUtf8(reason);
    return nullptr;
  };
  if (!map.is_object()) return fail("an artist record must be an object");
  const auto id = map.find("artist_id");
  // The number 7 passes, 7.0 and the text "7" do not: nothing is converted.
  if (id == map.end() || !id->is_number_integer()) return fail("\"artist_id\" must be an integer");
  const auto lib = map.find("libid");
  if (lib == map.end() || !lib->is_number_integer()) return fail("\"libid\" must be an integer");
  auto record = std::make_shared<ArtistRecord>();
  record->artistId = id->get<qint64>();
  record->libid = lib->get<qint64>();
  const auto name = map.find("artist_name");
  // A missing or null name leaves artistName empty and is no error.
  if (name != map.end() && !name->is_null()) {
    if (!name->is_string()) return fail("\"artist_name\" must be a text");
    record->artistName = toQString(name->get<std::string>());
  }
  const auto photo = map.find("artist_photo");
  // A photo that is not text, such as the number 0, is ignored and leaves artistPhoto empty.
  if (photo != map.end() && photo->is_string()) record->artistPhoto = toQString(photo->get<std::string>());
  return record;
}

}  // namespace korvane
