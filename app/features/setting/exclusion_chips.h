#pragma once

#include "shared/theme/palette.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace korvane {

class Chip;
class FlowLayout;

// The exclusion keywords as chips in a wrapping row, 8 apart on a line and between lines, each with a
// delete mark; "No keywords added" when there is none. It shows the list it is given; a delete goes to its
// handler, which changes the list and gives back the new one to show.
class ExclusionChips final : public QWidget {
  Q_OBJECT
 public:
  explicit ExclusionChips(std::function<QStringList(const QString& keyword)> onDelete,
                          QWidget* parent = nullptr);

  // Shows the keywords (nothing is rebuilt when they are the ones shown).
  void setKeywords(const QStringList& keywords);
  void setAccent(const QColor& accent);

  [[nodiscard]] const QList<Chip*>& chips() const { return m_chips; }
  [[nodiscard]] bool isShowingEmptyText() const;

 private:
  std::function<QStringList(const QString&)> m_onDelete;
  QStringList m_shown;
  bool m_built = false;
  QColor m_accent = theme::colour(theme::kDefaultAccent);
  QList<Chip*> m_chips;
  FlowLayout* m_flow;
  QLabel* m_empty;
};

}  // namespace korvane
