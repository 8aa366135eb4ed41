/*
 * Builds the lookup table's side panel once and afterwards only refreshes it: setState replaces
 * the picture, the figure texts and the links' texts and actions, and no widget is created again.
 * Figures and links are matched by position, so the order in which the constructor makes them is
 * the order setState must fill. Each link is a tap area whose inner body measures and paints the
 * text, reading both text and interaction state back from the link.
 */
#include "app/src/screens/indexed_color/lut_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kLinkHeight = 44;
constexpr int kFigureCount = 4;
// Sizes the text and action arrays in setState as well as the links made. A new link also needs
// its number in one of the constructor's rows, or no layout will hold it.
constexpr int kLinkCount = 6;

// Shared by measuring and painting, so the size a link asks for is based on the font it draws
// with.
QvTextStyle linkStyle() { return QvType::mono12(); }

constexpr int kTextInset = QvTapArea::kTextClearOfRing;

}  // namespace

// An export link: underlined small monospaced text, in the accent colour while hovered.
class LutPanel::Link : public QvTapArea {
 public:
  explicit Link(int number) {
    setObjectName(QStringLiteral("lut-export-%1").arg(number));
    setMinSize({0, kLinkHeight});
    setBorderRadius(4);
    // Keeps the link at its hint, so the tap area does not stretch across the row; the row's
    // trailing stretch takes the spare width.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* body = new Body(this);
    setContent(body);
    // The body paints from the link's interaction state, so it has to repaint whenever that state
    // changes.
    connect(this, &QvTapArea::interactionChanged, body, qOverload<>(&QWidget::update));
  }
  // The text is stored first because the body's size hint reads it. Both the body and the link
  // then announce new geometry, since a longer name must widen the link within its row as well as
  // the body within the link.
  void setText(const QString& text) {
    text_ = text;
    setSemanticLabel(QStringLiteral("Xuất ") + text);
    content()->updateGeometry();
    content()->update();
    updateGeometry();
  }
  const QString& text() const { return text_; }

 private:
  class Body : public QWidget {
   public:
    explicit Body(Link* link) : link_(link) {}

    // Room on each side for the focus ring, which would otherwise run over the first and last letters.
    QSize sizeHint() const override {
      return QvText::measure(link_->text_, linkStyle()).toSize() + QSize(2 * kTextInset, 8);
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      const QvInteraction state = link_->interaction();
      // Disabled is tested before hovered, so a link without an action never turns to the accent
      // colour under the pointer.
      const QColor ink = QColor::fromRgba(!state.enabled  ? QvColors::textDisabled
                                          : state.hovered ? QvColors::accent
                                                          : QvColors::text);
      QvTextStyle style = linkStyle();
      QFont font = style.font();
      font.setUnderline(true);
      painter.setFont(font);
      painter.setPen(ink);
      // Uses the inset that sizeHint added on both sides, which leaves the text its measured
      // width.
      painter.drawText(rect().adjusted(kTextInset, 0, -kTextInset, 0), Qt::AlignLeft | Qt::AlignVCenter, link_->text_);
    }

   private:
    Link* link_;
  };

  QString text_;
};

LutPanel::LutPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("lut-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new QvSectionLabel(QStringLiteral("Bảng tra màu (LUT)")));

  // Starts without a picture; setState supplies one, and passes none again when the palette is
  // empty.
  picture_ = new FitPixels({nullptr, false, QStringLiteral("LUT")});
  picture_->setObjectName(QStringLiteral("lut-picture"));
  picture_->setFixedHeight(kPictureHeight);
  column->addWidget(picture_);
  column->addWidget(new QvStyledText(
      QStringLiteral("Sprite xuất dạng ảnh chỉ số; shader đọc hàng LUT tương ứng để tô màu. Đổi hàng = đổi bảng "
                     "màu tức thì."),
      QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted))));

  auto* figures = new QWidget;
  auto* grid = new QGridLayout(figures);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  for (int i = 0; i < kFigureCount; ++i) {
    auto* label = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
    auto* value = new QvStyledText(QString(), QvType::mono13().withColor(QColor::fromRgba(QvColors::textStrong)));
    value->setAlignment(Qt::AlignRight);
    value->setObjectName(QStringLiteral("lut-figure-%1").arg(i));
    grid->addWidget(label, i, 0);
    grid->addWidget(value, i, 1);
    // The two lists grow together, so labels_[i] and values_[i] are the same grid row.
    labels_.push_back(label);
    values_.push_back(value);
  }
  grid->setColumnStretch(0, 1);
  column->addWidget(new PanelCard(figures, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::raised)));

  auto* exports = new QWidget;
  auto* exportColumn = new QVBoxLayout(exports);
  exportColumn->setContentsMargins(0, 0, 0, 0);
  exportColumn->setSpacing(0);
  exportColumn->addWidget(new QvStyledText(QStringLiteral("Xuất"), QvType::body().withColor(QColor::fromRgba(QvColors::textStrong))));
  // The position in links_ is also the number in the object name, from lut-export-0 to
  // lut-export-5.
  for (int i = 0; i < kLinkCount; ++i) links_.push_back(new Link(i));
  // Three rows: the table; the palette files; the index sprite and the shader.
  const std::vector<std::vector<int>> rows{{0}, {1, 2, 3}, {4, 5}};
  for (const std::vector<int>& numbers : rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    for (int number : numbers) row->addWidget(links_[static_cast<std::size_t>(number)]);
    row->addStretch(1);
    exportColumn->addLayout(row);
  }
  column->addWidget(new PanelCard(exports, QMargins(14, 12, 14, 8), QColor::fromRgba(QvColors::raised)));
  column->addStretch(1);
}

void LutPanel::setState(const LutPanelState& state) {
  picture_->setState({state.lutImage, false, QStringLiteral("LUT")});
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Rows beyond the supplied figures are blanked, so no text from an earlier state remains;
    // figures beyond the four rows are not shown.
    const bool shown = i < state.figures.size();
    labels_[i]->setText(shown ? state.figures[i].label : QString());
    values_[i]->setText(shown ? state.figures[i].value : QString());
  }
  // Indexed by link number, in step with actions below: 0 the table, 1 to 3 the palette formats, 4
  // the sprite, 5 the shader. Only the first palette link carries the slug, so the three read as
  // one name with alternative extensions.
  const QString texts[kLinkCount] = {state.lutLink, state.paletteSlug + QStringLiteral(".gpl"), QStringLiteral(".pal"),
                                     QStringLiteral(".hex"), state.spriteLink, QStringLiteral("Godot shader")};
  const auto exportAs = [&](PaletteFormat format) -> std::function<void()> {
    // An empty handler must stay empty. Wrapped in the lambda it would count as an action, leaving
    // the link enabled and throwing std::bad_function_call when pressed.
    if (!state.onExportPalette) return nullptr;
    // Captures the handler by value, because the link keeps the function after the state reference
    // is gone.
    return [on = state.onExportPalette, format] { on(format); };
  };
  const std::function<void()> actions[kLinkCount] = {state.onExportLut, exportAs(PaletteFormat::gpl),
                                                      exportAs(PaletteFormat::pal), exportAs(PaletteFormat::hex),
                                                      state.onExportSprite, state.onExportShader};
  for (int i = 0; i < kLinkCount; ++i) {
    // The cast holds because the constructor puts nothing but Link objects into links_.
    auto* link = static_cast<Link*>(links_[static_cast<std::size_t>(i)]);
    link->setText(texts[i]);
    link->setOnTap(actions[i]);
  }
}

}  // namespace quorvel
