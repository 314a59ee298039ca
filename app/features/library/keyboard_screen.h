#pragma once

#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "features/library/open_library.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QHBoxLayout;
class QLineEdit;

namespace korvane {

class KeyboardKey;
class KeyboardTab;
class ServerDataController;
class SwipePages;

// Which search the on-screen keyboard edits: the library detail page's ("librarydetail") or the artist
// filter's ("artist").
enum class KeyboardMode { LibraryDetail, Artist };

// The on-screen keyboard of the library searches, with the key layouts the player sends: a tab and a page
// per layout, the search bar (method, the text, clear, backspace, close) and the keys. Every change of the
// text sends the search at once; the text, the method and the open flag live in the controllers.
class KeyboardScreen final : public QWidget {
  Q_OBJECT
 public:
  KeyboardScreen(const QString& viewKey, KeyboardMode mode, const LibraryControllers& controllers,
                 ServerDataController* data, QWidget* parent = nullptr);

  [[nodiscard]] KeyboardMode mode() const { return m_mode; }
  // The parts a user presses, for the hosting pages and tests.
  [[nodiscard]] const QList<KeyboardTab*>& tabs() const { return m_tabs; }
  [[nodiscard]] QList<KeyboardKey*> keys(int layout) const;
  [[nodiscard]] SwipePages* pages() const { return m_pages; }
  [[nodiscard]] QLineEdit* searchField() const { return m_field; }
  [[nodiscard]] QComboBox* methodDropdown() const { return m_method; }
  [[nodiscard]] QAbstractButton* clearButton() const { return m_clear; }
  [[nodiscard]] QAbstractButton* backspaceButton() const { return m_backspace; }
  [[nodiscard]] QAbstractButton* closeButton() const { return m_close; }

  static constexpr int kKeyHeight = 48;
  static constexpr int kSearchBarHeight = 55;

 private:
  void build();
  QWidget* _buildGlassAppBar();
  QWidget* _buildSearchArea();
  QComboBox* _buildSearchMethodDropdown();
  QWidget* _buildKeyboardLayout(const QList<QStringList>& rows);
  QWidget* _buildKeyRow(const QStringList& keys);
  KeyboardKey* _buildKeyButton(const QString& key);
  void buildLayouts(const QList<Json>& layouts);
  void _handleKeyPress(const QString& key);
  void _handleBackspace();
  void _handleClear();
  void _triggerSearch(const QString& method);
  void chooseMethod(const QString& method);
  [[nodiscard]] TextValue* editedText() const;
  [[nodiscard]] Observable<bool>* keyboardFlag() const;

  KeyboardMode m_mode;
  LibraryControllers m_controllers;
  QPointer<ServerDataController> m_data;
  QColor m_accent;
  QHBoxLayout* m_tabRow = nullptr;
  QList<KeyboardTab*> m_tabs;
  SwipePages* m_pages = nullptr;
  QLineEdit* m_field = nullptr;
  QComboBox* m_method = nullptr;
  QAbstractButton* m_clear = nullptr;
  QAbstractButton* m_backspace = nullptr;
  QAbstractButton* m_close = nullptr;
};

}  // namespace korvane
