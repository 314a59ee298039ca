#pragma once

#include "command_text.h"

#include <QString>
#include <QStringList>

#include <vector>

// The media a stand-in player offers: libraries with items and artists, favourites, saved collections,
// TV channels and file listings. Plain data with a few queries, no networking.
class FakeCatalog final {
 public:
  struct Item {
    int id = 0;
    int libraryId = 0;
    QString kind;  // "video" or "audio", as the library row writes it
    QString title;
    int lengthSeconds = 0;
    QString path;
    int artistId = 0;
    bool favourite = false;
    int number = 0;  // 1, 2, ... within its library: decides its thumbnail and extra line
  };

  struct Library {
    int id = 0;
    QString name;
    QString kind;
  };

  FakeCatalog();

  // How many items and artists (at most 99) each library holds; the items are made anew.
  void setSize(int itemsPerLibrary, int artistsPerLibrary);
  // Removes the item of an item key ("<id>_<kind>"); false when there is none.
  bool removeItem(const QString& itemKey);

  [[nodiscard]] const std::vector<Library>& libraries() const { return m_libraries; }
  [[nodiscard]] const Item* findItem(int id) const;
  [[nodiscard]] const Item* findItemByKey(const QString& itemKey) const;  // "<id>_<kind>"
  bool setFavourite(int id, bool on);
  [[nodiscard]] std::vector<Item> itemsOfArtists(const QString& kind,
                                                 const std::vector<int>& artistIds) const;

  // Answers under the keys the remote reads.
  [[nodiscard]] fake::Json librariesAnswer() const;
  [[nodiscard]] fake::Json favouritesAnswer() const;
  [[nodiscard]] fake::Json itemsPage(const QString& libraryKey, const fake::Json& query) const;
  [[nodiscard]] fake::Json artistsPage(const fake::Json& query) const;
  [[nodiscard]] fake::Json collectionsAnswer() const;
  [[nodiscard]] fake::Json collectionItems(const QString& name) const;
  void addCollection(const QString& name, const std::vector<Item>& items);
  [[nodiscard]] fake::Json tvFilesAnswer() const;
  // The channels of a file ("F1" or "F2"; an empty name reads as F1), of one group or all of them.
  [[nodiscard]] fake::Json tvChannels(const QString& file, const QString& group, const QString& search,
                                      const QString& baseUrl) const;
  [[nodiscard]] fake::Json networkFiles(const QString& argument) const;
  [[nodiscard]] fake::Json userFiles(const QString& argument) const;
  void addUserFile(const QString& fileName);

  [[nodiscard]] fake::Json mediaRow(const Item& item) const;
  [[nodiscard]] QString artistName(int artistId) const;

 private:
  void makeItems();

  int m_itemsPerLibrary = 25;
  int m_artistsPerLibrary = 6;
  std::vector<Library> m_libraries;
  std::vector<Item> m_items;
  std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> m_collections;
  QStringList m_userFiles;
};
