/*
 * Builds nested Qt layouts from the window's layout tree. The tree is first reduced to what is
 * shown; fill() then gives the content a column, and columns, rows and forms call each other down
 * to the controls. Frames and the tabs of a sheet are widgets of their own, so fill() starts
 * afresh inside them. A node's control number indexes both the view's controls and the widgets, so
 * the two must be in the same order.
 */
#include "desktop/arrangement.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace qarvo {
namespace {

using Kind = Layout::Kind;
using Nodes = std::vector<Layout>;

constexpr int betweenLines = 4;
constexpr int betweenControls = 6;
constexpr int betweenPairs = 10; ///< more, before a prompt in the middle of a line
constexpr int betweenBlocks = 18;

/// Shares of spare room. What a tab or a frame holds counts for less than the window's own list.
constexpr int listGrowth = 100;
constexpr int containerGrowth = 10;
constexpr int noteGrowth = 1;

class Arranger {
public:
    Arranger(const WindowView& window, const std::vector<ControlWidget>& widgets) : window_(window), widgets_(widgets)
    {
    }

    /// Leaves out what is hidden, and the rows and columns that are empty without it.
    [[nodiscard]] Nodes whatIsShown(const Nodes& nodes) const
    {
        // Children are reduced first, because a row, column or form stays only if something other
        // than a stretch is left in it. A control goes by its own flag: a hidden frame takes its
        // contents with it, and a shown one stays even when empty.
        Nodes shown;
        for (const Layout& node : nodes) {
            Layout kept{node.kind, node.control, whatIsShown(node.children)};
            const bool hasContent =
                std::ranges::any_of(kept.children, [](const Layout& child) { return child.kind != Kind::stretch; });
            if (node.kind == Kind::control ? window_.controls[node.control].shown
                                           : hasContent || node.kind == Kind::stretch)
                shown.push_back(std::move(kept));
        }
        return shown;
    }

    void fill(QWidget& container, const Nodes& children)
    {
        // Qt refuses a second layout on a widget, so the old one goes first. Deleting it leaves
        // the widgets themselves alive.
        delete container.layout();
        container.setLayout(column(children));
    }

private:
    [[nodiscard]] bool is(const Layout& node, ControlKind kind) const
    {
        return node.kind == Kind::control && window_.controls[node.control].kind == kind;
    }

    [[nodiscard]] int growth(const Layout& node) const
    {
        if (is(node, ControlKind::list))
            return listGrowth;
        // A node grows as much as its greediest child, but a frame or sheet is capped. A frame
        // around a list thus gets 10 against 100 for a list beside it, while a plain column around
        // a list keeps the full 100.
        int most = is(node, ControlKind::memo) ? noteGrowth : 0;
        for (const Layout& child : node.children)
            most = std::max(most, growth(child));
        return node.kind == Kind::control ? std::min(most, containerGrowth) : most;
    }

    /// Several lines high, as opposed to something that sits on a line.
    [[nodiscard]] bool isBlock(const Layout& node) const
    {
        return node.kind == Kind::form || node.kind == Kind::column || is(node, ControlKind::frame) ||
               is(node, ControlKind::sheet) || growth(node) > 0 ||
               std::ranges::any_of(node.children, [this](const Layout& child) { return isBlock(child); });
    }

    QLayout* layoutOf(const Layout& node, const QLabel* taken = nullptr)
    {
        switch (node.kind) {
        case Kind::row: return row(node.children, taken);
        case Kind::form: return form(node.children);
        case Kind::column: return column(node.children);
        // A lone control is laid out as a row of one, so that its prompt and field are handled in
        // one place.
        default: return row({node}, taken);
        }
    }

    QLayout* column(const Nodes& children)
    {
        auto* box = new QVBoxLayout;
        box->setSpacing(betweenControls);
        bool grows = false;
        for (const Layout& child : children) {
            if (child.kind == Kind::stretch)
                box->addStretch(1);
            else
                box->addLayout(layoutOf(child), growth(child));
            grows |= child.kind == Kind::stretch || growth(child) > 0;
        }
        // If nothing in the column can grow, this takes the spare height and keeps the lines
        // together at the top.
        if (!grows)
            box->addStretch(1);
        return box;
    }

    /// `taken` is a prompt that a form has put in its own column.
    QLayout* row(const Nodes& children, const QLabel* taken)
    {
        const auto blocks = std::ranges::count_if(children, [this](const Layout& child) { return isBlock(child); });
        auto* box = new QHBoxLayout;
        box->setSpacing(blocks > 1 ? betweenBlocks : betweenControls);
        bool isFilled = blocks > 0;
        for (const Layout& child : children) {
            // A nested layout whose growth comes from a memo alone gets no share of the width,
            // whereas a memo placed directly in the row does.
            if (child.kind == Kind::stretch)
                box->addStretch(1);
            else if (child.kind == Kind::control)
                addControl(*box, child, taken);
            else
                box->addLayout(layoutOf(child, taken), growth(child) > noteGrowth ? growth(child) : 0);
            isFilled |= child.kind == Kind::stretch;
        }
        // Without a block or a stretch, spare width would go to the controls alone. The spacer at
        // the end gives it somewhere else to go.
        if (!isFilled)
            box->addStretch(0);
        return box;
    }

    void addControl(QBoxLayout& box, const Layout& node, const QLabel* taken)
    {
        const ControlWidget& widget = widgets_[node.control];
        // A prompt that the form has already placed must not be added again, as that would take it
        // out of the form's column.
        if (QLabel* prompt = widget.prompt(); prompt && prompt != taken) {
            // Only a prompt with something before it on the line is set off.
            prompt->setIndent(box.count() > 0 ? betweenPairs : 0);
            box.addWidget(prompt, 0, Qt::AlignTop);
        }
        // If the line began with a label, the field itself is what the form took.
        if (widget.field() != taken)
            box.addWidget(widget.field(), growth(node));

        if (is(node, ControlKind::frame))
            fill(*widget.field(), node.children);
        if (is(node, ControlKind::sheet)) {
            for (const Layout& tab : node.children)
                fill(*widgets_[tab.control].field(), tab.children);
        }
    }

    /// The prompt, or the label, with which a line of a form begins.
    [[nodiscard]] QLabel* leadingPrompt(const Layout& line) const
    {
        // Follows the first child through nested rows, so a form finds the prompt however deep it
        // sits. front() needs a row that is not empty, which whatIsShown() ensures. A label serves
        // as a prompt only if something follows it in its row.
        if (line.kind == Kind::control)
            return widgets_[line.control].prompt();
        if (line.kind != Kind::row)
            return nullptr;
        const Layout& first = line.children.front();
        if (is(first, ControlKind::label) && line.children.size() > 1)
            return static_cast<QLabel*>(widgets_[first.control].field());
        return leadingPrompt(first);
    }

    QLayout* form(const Nodes& lines)
    {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(betweenLines);
        grid->setHorizontalSpacing(betweenControls);
        // Prompts keep their natural width in column 0, and the spare width goes to the fields in
        // column 1.
        grid->setColumnStretch(1, 1);
        int place = 0;
        bool grows = false;
        for (const Layout& line : lines) {
            QLabel* prompt = leadingPrompt(line);
            if (prompt) {
                prompt->setIndent(0);
                grid->addWidget(prompt, place, 0, Qt::AlignTop);
            }
            // A block without a prompt spans both columns. Any other line without one starts in
            // column 1, level with the fields of the other lines.
            if (!prompt && isBlock(line))
                grid->addLayout(layoutOf(line), place, 0, 1, 2);
            else
                grid->addLayout(layoutOf(line, prompt), place, 1);
            grid->setRowStretch(place++, growth(line));
            grows |= growth(line) > 0;
        }
        // A form that cannot grow is wrapped with a stretch below, or the grid would spread its
        // lines over the height.
        if (grows)
            return grid;
        auto* atTheTop = new QVBoxLayout;
        atTheTop->addLayout(grid);
        atTheTop->addStretch(1);
        return atTheTop;
    }

    // Only references are held, so both must outlive the arranger.
    const WindowView& window_;
    const std::vector<ControlWidget>& widgets_;
};

} // namespace

void arrange(const WindowView& window, const std::vector<ControlWidget>& widgets, QWidget& content)
{
    Arranger arranger(window, widgets);
    // A window without a layout still gets an empty column, so the content has a layout for the
    // margins below.
    arranger.fill(content, window.layout ? arranger.whatIsShown({*window.layout}) : Nodes());
    content.layout()->setContentsMargins(10, 10, 10, 0);
}

} // namespace qarvo
