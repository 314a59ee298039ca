#pragma once

#include "shared/theme/theme.h"

#include <QColor>
#include <QWidget>

namespace korvane {

class CircularProgress;

// A circular progress indicator centred in all the space it is given.
class CenteredLoadingIndicator final : public QWidget {
  Q_OBJECT
 public:
  explicit CenteredLoadingIndicator(const QColor& colour = theme::colour(theme::kWhite),
                                    QWidget* parent = nullptr);

  [[nodiscard]] CircularProgress* indicator() const { return m_indicator; }

 private:
  CircularProgress* m_indicator;
};

}  // namespace korvane
