#include "features/admin/diskinfo_screen.h"

#include "data/server_data_controller.h"
#include "features/admin/admin_views.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/panel_grid.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace korvane {

namespace {

constexpr int kTileWidth = 400;
constexpr int kTileHeight = 95;
constexpr int kRingMs = 800;

// A member as its text, or the fallback when the element is no object or the member is absent or null.
QString memberText(const Json& drive, const char* key, const QString& fallback) {
  if (!drive.is_object()) return fallback;
  const auto it = drive.find(key);
  if (it == drive.end() || it->is_null()) return fallback;
  return textForm(*it);
}

// The bar under the drive's title: a faint rounded track filled to the level.
class FillBar final : public QWidget {
 public:
  FillBar(double fraction, const QColor& colour) : m_fraction(fraction), m_colour(colour) {
    setFixedHeight(5);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::white(26));
    p.drawRoundedRect(QRectF(rect()), 2.5, 2.5);
    if (m_fraction <= 0) return;
    p.setBrush(m_colour);
    p.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), 2.5, 2.5);
  }

 private:
  double m_fraction;
  QColor m_colour;
};

}  // namespace

double driveFillLevel(const Json& drive) {
  if (!drive.is_object()) return 0;
  const auto it = drive.find("percentage");
  if (it == drive.end() || it->is_null()) return 0;
  double value = 0;
  if (it->is_number()) {
    value = it->get<double>();
  } else {
    bool ok = false;
    value = textForm(*it).trimmed().toDouble(&ok);
    if (!ok) value = 0;
  }
  return std::isfinite(value) ? value : 0;
}

QColor driveColour(double fillLevel) {
  if (fillLevel >= 90) return admin::kRed;
  if (fillLevel >= 75) return admin::kOrange;
  return admin::kCyan;
}

QString drivePercentText(double fillLevel) {
  double whole = std::round(fillLevel);
  if (whole == 0) whole = 0;  // no "-0%"
  return QStringLiteral("%1%").arg(QString::number(whole, 'f', 0));
}

DiskInfoWidget::DiskInfoWidget(ServerDataController* data, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DiskInfoWidget"));
  const Json drives = data && data->gas.is_object() && data->gas.contains("du") ? data->gas["du"] : Json();
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);
  if (!drives.is_array() || drives.empty()) {
    m_empty = new QLabel(QStringLiteral("No Disk Information Available"), content);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(
        QStringLiteral("color: rgba(255,255,255,120); font-size: 15px; background: transparent;"));
    column->addWidget(m_empty, 1);
  } else {
    auto* header = new GlassPanelHeader(admin::glyph::kStorage, theme::white(255), theme::white(13),
                                        QStringLiteral("SYSTEM STORAGE"),
                                        QStringLiteral("Detected %1 Drives").arg(drives.size()));
    m_subtitle = header->subtitleLabel();
    column->addWidget(header);
    m_grid = new PanelGrid(kTileWidth, kTileHeight);
    QList<QWidget*> tiles;
    for (const Json& drive : drives) tiles << new DriveTile(drive);
    m_grid->setTiles(tiles);
    column->addWidget(admin::scrollingGrid(m_grid), 1);
  }
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(GlassCard::panel(content));
}

DriveTile::DriveTile(const Json& drive, QWidget* parent)
    : QWidget(parent),
      m_level(driveFillLevel(drive)),
      m_colour(driveColour(m_level)),
      m_titleText(
          QStringLiteral("Local Disk (%1)").arg(memberText(drive, "drive", QStringLiteral("Unknown")))) {
  const double fraction = std::clamp(m_level, 0.0, 100.0) / 100.0;
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 10, 16, 10);
  row->setSpacing(16);
  m_ring = new ProgressRing(30, 4.5, m_colour, this);
  m_ring->setTrackColour(theme::white(26));
  m_percent = new QLabel(drivePercentText(m_level));
  m_percent->setAlignment(Qt::AlignCenter);
  m_percent->setStyleSheet(
      QStringLiteral("color: white; font-size: 14px; font-weight: 800; background: transparent;"));
  m_ring->setCentre(m_percent);
  row->addWidget(m_ring);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(7);
  texts->addStretch(1);
  m_title = plainTextLabel(QString(), this);
  m_title->setStyleSheet(
      QStringLiteral("color: white; font-size: 15px; font-weight: 700; background: transparent;"));
  m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  texts->addWidget(m_title);
  m_bar = new FillBar(fraction, m_colour);
  texts->addWidget(m_bar);
  m_usage = plainTextLabel(memberText(drive, "used", QStringLiteral("0 GB")) + QStringLiteral(" / ") +
                               memberText(drive, "total", QStringLiteral("0 GB")),
                           this);
  m_usage->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,130); font-size: 12px; background: transparent;"));
  texts->addWidget(m_usage);
  texts->addStretch(1);
  row->addLayout(texts, 1);
  setAccessibleName(m_titleText);
  setAccessibleDescription(percentText() + QStringLiteral(" used, ") + usageText());

  // The ring fills once, from empty; nothing moves after that.
  auto* grow = new QVariantAnimation(this);
  grow->setStartValue(0.0);
  grow->setEndValue(fraction);
  grow->setDuration(kRingMs);
  grow->setEasingCurve(QEasingCurve::OutCubic);
  connect(grow, &QVariantAnimation::valueChanged, m_ring,
          [this](const QVariant& v) { m_ring->setValue(v.toDouble()); });
  grow->start(QAbstractAnimation::DeleteWhenStopped);
}

QString DriveTile::percentText() const { return m_percent->text(); }
QString DriveTile::usageText() const { return m_usage->text(); }
double DriveTile::ringValue() const { return m_ring->value(); }

void DriveTile::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_title->setText(
      m_title->fontMetrics().elidedText(m_titleText, Qt::ElideRight, std::max(10, m_title->width())));
}

void DriveTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(theme::white(26), 1));
  p.setBrush(theme::colour(theme::kTileFill));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

}  // namespace korvane
