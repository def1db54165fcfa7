/*
 * Shows a ListView as a table and reports what the user does with it through `ask`. The selection,
 * the sort order and the rows change only when `present` brings a new list. It swaps the list in
 * the model, then orders, measures and widens the columns, and at last puts the scroll position
 * and the selection right. Two flags keep this apart from the user's own actions: `presenting_`
 * while a list is being put in place, and `sliding_` from a request for more rows until the next
 * list. Scrolling counts in rows throughout.
 */
#include "desktop/list_widget.h"

#include "desktop/appearance.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace qarvo {
namespace {

/// Keeps a number away from the text in the next column.
const QChar gap(QChar::Nbsp);

// A share of 0 gives `base` and 1 gives `tint`; 0.4 between white and black gives a grey at 0.6.
QColor mixed(const QColor& base, const QColor& tint, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(base.redF(), tint.redF()), mix(base.greenF(), tint.greenF()),
                            mix(base.blueF(), tint.blueF()));
}

/// Tints the selected row lightly, so that its coloured icons can still be read; more while the list has the focus.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without these, the style would draw a focus frame or a hover tint on a single cell,
        // though it is whole rows that are selected.
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        QPalette& colours = option->palette;
        // Starts from the active highlight in every case, so that the tint depends on the focus of
        // the list and not on which window is active.
        colours.setColor(QPalette::Highlight,
                         mixed(colours.color(QPalette::Base), colours.color(QPalette::Active, QPalette::Highlight),
                               option->widget->hasFocus() ? 0.4F : 0.18F));
        // The tint is light, so the usual text colour stays readable where the style's highlighted
        // one might not.
        colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
        if (option->displayAlignment & Qt::AlignRight)
            option->text += QString(2, gap);
        // A cell with only an icon has it centred in the cell, instead of at the left where a text
        // would follow.
        if (option->text.isEmpty()) {
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationAlignment = Qt::AlignCenter;
            option->decorationSize.setHeight(option->rect.height());
        }
    }
};

QVariant alignment(const ColumnView& column)
{
    return static_cast<int>(Qt::AlignVCenter | (column.alignsRight ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace

// Holds the list as a shared pointer and reads the cells straight from it, so that a new list is
// taken over without copying.
class ListWidget::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Short of a reset, which would cost the view its column widths and its scroll position.
    void replace(const std::shared_ptr<const ListView>& next)
    {
        const int before = rowCount({});
        const int after = static_cast<int>(next->rows->size());
        // Column indexes would no longer match, so here the reset cannot be avoided.
        if (next->columns.size() != list->columns.size()) {
            beginResetModel();
            list = next;
            endResetModel();
        } else if (after > before) {
            // Rows are added or removed at the end, wherever the real difference lies: going from
            // 50 to 80 announces rows 50 to 79. The view needs only the right count, since
            // `present` repaints all cells afterwards.
            beginInsertRows({}, before, after - 1);
            // The swap stands between begin and end, because Qt expects `rowCount` to change
            // exactly there.
            list = next;
            endInsertRows();
        } else if (after < before) {
            beginRemoveRows({}, after, before - 1);
            list = next;
            endRemoveRows();
        } else {
            // No signal is sent for an equal number of rows; the new contents appear through the
            // repaint in `present`.
            list = next;
        }
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(list->rows->size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(list->columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const std::vector<Cell>& row = list->rows->at(index.row());
        // A row may have fewer cells than there are columns; the rest stay empty.
        if (index.column() >= std::ssize(row))
            return {};
        const Cell& cell = row[index.column()];
        switch (role) {
        // Rows have the height of one line, so a line break becomes a space.
        case Qt::DisplayRole: return qt(cell.text).replace('\n', ' ');
        case Qt::DecorationRole: return cell.icon == Icon::none ? QVariant() : drawing(cell.icon);
        case Qt::ToolTipRole: return plainTip(cell.tip);
        // A cell that shows only an icon is read out by its tip.
        case Qt::AccessibleTextRole: return qt(cell.text.empty() ? cell.tip : cell.text);
        case Qt::TextAlignmentRole: return alignment(list->columns[index.column()]);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({}))
            return {};
        const ColumnView& column = list->columns[section];
        // The same two spaces that CellPainter adds to the cells, so that header and numbers end
        // at the same place.
        if (role == Qt::DisplayRole)
            return column.alignsRight ? qt(column.header) + gap + gap : qt(column.header);
        return role == Qt::TextAlignmentRole ? alignment(column) : QVariant();
    }

    std::shared_ptr<const ListView> list = std::make_shared<ListView>();
};

ListWidget::ListWidget(ControlId id, std::function<void(Input)> ask, QWidget* parent)
    : QTableView(parent), id_(id), ask_(std::move(ask)), model_(new Model(this))
{
    setModel(model_);
    setItemDelegate(new CellPainter(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    // Otherwise the view would scroll to the current row by itself, and `present` could not keep
    // the user's place.
    setAutoScroll(false);
    setTabKeyNavigation(false);
    // Makes the value of the scroll bar the index of the top row. `present` and `showSelection`
    // calculate with it as such.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // One height for all rows, on which `rowsInSight` and `heightOfRows` rely. A font 16 pixels
    // high gives 25.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2 + 1);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr); // or it would select the column
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { ask_({.action = Input::Action::clickHeader, .control = id_, .index = column}); });
    connect(header, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        // `arrangeColumns` moves sections too, and must not send the procedure its own order back.
        if (!presenting_)
            ask_({.action = Input::Action::moveColumn, .control = id_, .index = from, .target = to});
    });
    connect(header, &QHeaderView::sectionResized, this, [this] {
        // `shareWidth` also resizes sections, even outside `present`. Only a change with a mouse
        // button down over the header counts as the user's, and from then on `shareWidth` leaves
        // the widths alone.
        userSetWidths_ |= !presenting_ && horizontalHeader()->underMouse() && QGuiApplication::mouseButtons();
    });

    // The slider's value follows its action a moment later.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ListWidget::askForMoreRows, Qt::QueuedConnection);
    // `askForMoreRows` does nothing while the slider is held, so the question has to be put again
    // when it is let go.
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &ListWidget::askForMoreRows, Qt::QueuedConnection);
}

const ListView& ListWidget::list() const
{
    return *model_->list;
}

// Replaces the list while keeping the user's place. The order matters: the position is noted
// before the model changes, and the widths are measured before the spare room is shared out.
void ListWidget::present(const std::shared_ptr<const ListView>& next)
{
    const QScopedValueRollback presenting(presenting_, true);
    const std::shared_ptr<const ListView> previous = model_->list;
    // Counted from the start of all rows, not of those loaded. With a first row number of 100 and
    // the bar at 20, the top row is 120; if the next list starts at 70, the bar goes to 50 and the
    // same row stays on top.
    const long long topRowNumber = previous->firstRowNumber + verticalScrollBar()->value();

    model_->replace(next);
    arrangeColumns();
    const bool hasOtherRows = next->rows != previous->rows;
    if (hasOtherRows) {
        measureColumns();
        // Gives the scroll bar its range for the new number of rows; `setValue` would otherwise be
        // cut to the old range.
        updateGeometries();
        verticalScrollBar()->setValue(
            static_cast<int>(std::clamp<long long>(topRowNumber - next->firstRowNumber, 0, model_->rowCount({}))));
    }
    shareWidth();

    // Moves the highlight only. Nothing is asked of the procedure here, as `ask` hangs on the
    // mouse handlers and not on the selection.
    selectionModel()->setCurrentIndex(model_->index(next->selected, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (next->selected < 0)
        clearSelection();
    // Rows that were fetched by scrolling must not throw the view back to the selected row. The
    // exchange stands first so that `sliding_` is cleared even when nothing else has changed,
    // which lets the next request through.
    if (!std::exchange(sliding_, false) && (hasOtherRows || next->selected != previous->selected))
        showSelection();
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void ListWidget::arrangeColumns()
{
    QHeaderView* header = horizontalHeader();
    // Places are filled from the left, and `visualIndex` is asked anew each time because every
    // move shifts other columns. For the order 2, 0, 1, moving column 2 to the front already puts
    // the other two right.
    for (int place = 0; place < std::ssize(list().columnOrder); ++place)
        header->moveSection(header->visualIndex(list().columnOrder[place]), place);
    for (int column = 0; column < std::ssize(list().columns); ++column)
        setColumnHidden(column, !list().columns[column].shown);
    header->setSortIndicator(list().sortColumn, list().descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Works out the width that each column needs, without setting it. Widths only grow from one list
// to the next, so that columns do not jump about as other rows come in.
void ListWidget::measureColumns()
{
    widths_.resize(list().columns.size());
    const int margins = widthOfCharacters(*this, 2) + 2;
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        const ColumnView& view = list().columns[column];
        // Only the longest text of a column, by its size in bytes, is measured in pixels, which
        // spares the cost of measuring every cell.
        std::string_view longest;
        for (const std::vector<Cell>& row : *list().rows) {
            if (column < row.size() && row[column].text.size() > longest.size())
                longest = row[column].text;
        }
        // A number is never cut short; a text is, at the column's own width.
        int content = fontMetrics().horizontalAdvance(QString::fromUtf8(longest.data(), std::ssize(longest)));
        // A column of width 20 takes at most 25 characters of text, and one of width 4 at most 12,
        // as 10 is the least that is reckoned with.
        if (!view.alignsRight)
            content = std::min(content, widthOfCharacters(*this, std::max(view.width, 10) * 5 / 4));
        // Leaves room in the header for the arrow of the sorted column.
        const int sortMark = std::cmp_equal(column, list().sortColumn) ? margins : 0;
        const int header = fontMetrics().size(0, qt(view.header)).width() + sortMark;
        widths_[column] = std::max(
            {widths_[column], content + margins, header + margins, widthOfCharacters(*this, std::min(view.width, 8))});
    }
}

/// What room is left over goes to the columns by their own widths: most to descriptions, none to flags.
void ListWidget::shareWidth()
{
    // After a change of columns, `widths_` does not fit until `measureColumns` has run, and a
    // resize may come first.
    if (userSetWidths_ || widths_.size() != list().columns.size())
        return;
    // Columns narrower than 5 characters get nothing, and beyond 40 a greater width brings no
    // more.
    const auto weight = [](const ColumnView& column) { return column.width < 5 ? 0 : std::min(column.width, 40); };
    int spare = viewport()->width();
    int weights = 0;
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        if (list().columns[column].shown) {
            spare -= widths_[column];
            weights += weight(list().columns[column]);
        }
    }
    for (int column = 0; column < std::ssize(widths_); ++column) {
        if (!list().columns[column].shown)
            continue;
        // Each share is taken from what is left, so rounding loses no pixel: 10 spare pixels over
        // three equal columns go out as 3, 3 and 4. With no room to spare, each column keeps its
        // measured width and the list scrolls sideways.
        const int share = spare > 0 && weights > 0 ? spare * weight(list().columns[column]) / weights : 0;
        setColumnWidth(column, widths_[column] + share);
        spare -= share;
        weights -= weight(list().columns[column]);
    }
}

void ListWidget::showSelection()
{
    if (list().selected < 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls no further than needed. With 10 rows in sight and row 25 selected, the top row must
    // lie between 16 and 25: from 5 it goes to 16, while 20 stays.
    bar->setValue(std::clamp(bar->value(), list().selected - rowsInSight() + 1, list().selected));
}

// Asks for the rows beyond either end of those loaded, once the bar has reached that end.
void ListWidget::askForMoreRows()
{
    const QScrollBar* bar = verticalScrollBar();
    // One request at a time: `sliding_` blocks the next until `present` has brought an answer.
    if (sliding_ || bar->isSliderDown())
        return;
    const bool wantsLater = list().moreAfter && bar->value() == bar->maximum();
    const bool wantsEarlier = list().moreBefore && bar->value() == bar->minimum();
    if (!wantsLater && !wantsEarlier)
        return;
    sliding_ = true;
    // When all rows fit, the bar is at both ends at once; the later rows are then asked for first.
    ask_({.action = Input::Action::moreRows, .control = id_, .index = wantsLater ? 1 : -1});
}

int ListWidget::rowsInSight() const
{
    // Never less than 1, or the lower bound in `showSelection` would exceed the upper one, which
    // `std::clamp` does not allow.
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

int ListWidget::heightOfRows(int count) const
{
    return horizontalHeader()->sizeHint().height() + count * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

QSize ListWidget::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        const ColumnView& view = list().columns[column];
        // Asks for up to 30 characters of a column's own width, even where the present texts are
        // shorter.
        if (view.shown)
            width += std::max(widths_[column], widthOfCharacters(*this, std::min(view.width, 30)));
    }
    // A list in a frame or on a tab shares its room with others and asks for 4 rows instead of 11.
    // QTabWidget keeps its pages in a QStackedWidget, hence the look at the grandparent; the list
    // must have a parent widget for this.
    const bool isBoxed =
        qobject_cast<QGroupBox*>(parentWidget()) || qobject_cast<QStackedWidget*>(parentWidget()->parent());
    return {std::min(width, widthOfCharacters(*this, 170)), heightOfRows(isBoxed ? 4 : 11)};
}

QSize ListWidget::minimumSizeHint() const
{
    return {widthOfCharacters(*this, 24), heightOfRows(3)};
}

// Does not call the base class, which would select the row at once. The procedure is asked, and
// the row changes with the next `present`. `rowAt` gives -1 below the last row, and the click then
// asks only for the focus.
void ListWidget::mousePressEvent(QMouseEvent* event)
{
    if (const int row = rowAt(event->position().toPoint().y()); row >= 0)
        ask_({.action = Input::Action::selectRow, .control = id_, .index = row});
    else
        ask_({.action = Input::Action::focus, .control = id_});
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const int row = rowAt(event->position().toPoint().y()); row >= 0 && event->button() == Qt::LeftButton)
        ask_({.action = Input::Action::activateRow, .control = id_, .index = row});
}

// Only Left and Right do anything, scrolling by 12 characters. The base class is left out, because
// it would move the current row without the procedure.
void ListWidget::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = horizontalScrollBar();
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        bar->setValue(bar->value() + widthOfCharacters(*this, event->key() == Qt::Key_Left ? -12 : 12));
}

void ListWidget::wheelEvent(QWheelEvent* event)
{
    QTableView::wheelEvent(event);
    // Asked after the base class has scrolled, so that the bar's new value counts. At the very
    // end, where the value no longer changes, turning the wheel still asks.
    askForMoreRows();
}

void ListWidget::focusInEvent(QFocusEvent*)
{
    // CellPainter and `paintEvent` both draw according to the focus, so the cells have to be drawn
    // again.
    viewport()->update();
}

/// An empty list has no selected row to show that it has the focus.
void ListWidget::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!hasFocus() || list().selected >= 0)
        return;
    // Drawn after the base class, so that the frame lies on top, at the place and height of a
    // first row.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(1, 1, viewport()->width() - 3, verticalHeader()->defaultSectionSize() - 2);
}

void ListWidget::focusOutEvent(QFocusEvent*)
{
    viewport()->update();
}

void ListWidget::resizeEvent(QResizeEvent* event)
{
    const bool grewOrShrank = event->size().height() != event->oldSize().height();
    QTableView::resizeEvent(event);
    shareWidth();
    // A lower list could leave the selected row out of sight. During `present` this is left alone,
    // as that decides for itself whether to scroll.
    if (grewOrShrank && !presenting_)
        showSelection();
}

} // namespace qarvo
