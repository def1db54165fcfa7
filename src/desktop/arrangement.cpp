#include "desktop/arrangement.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace qarvo {
namespace {

using Kind = Layout::Kind;

constexpr int betweenLines = 4;
constexpr int betweenControls = 6;
constexpr int betweenPairs = 10; ///< more, before a prompt in the middle of a line
constexpr int betweenBlocks = 18;

class Arranger {
public:
    Arranger(const WindowView& window, const std::vector<ControlWidget>& widgets) : window_(window), widgets_(widgets)
    {
    }

    QLayout* arrange(const Layout& node)
    {
        switch (node.kind) {
        case Kind::row: return row(node.children);
        case Kind::form: return form(node.children);
        case Kind::column: return column(node.children);
        default: return column({node});
        }
    }

private:
    [[nodiscard]] bool is(const Layout& node, ControlKind kind) const
    {
        return node.kind == Kind::control && window_.controls[node.control].kind == kind;
    }

    /// Its share of spare height.
    [[nodiscard]] int growth(const Layout& node) const
    {
        int most = is(node, ControlKind::list) ? 100 : is(node, ControlKind::memo) ? 1 : 0;
        for (const Layout& child : node.children)
            most = std::max(most, growth(child));
        return most;
    }

    /// Several lines high, as opposed to something that sits on a line.
    [[nodiscard]] bool isBlock(const Layout& node) const
    {
        return node.kind == Kind::form || node.kind == Kind::column || is(node, ControlKind::frame) ||
               is(node, ControlKind::sheet) || growth(node) > 0;
    }

    QLayout* column(const std::vector<Layout>& children)
    {
        auto* box = new QVBoxLayout;
        box->setSpacing(betweenControls);
        bool grows = false;
        for (const Layout& child : children) {
            if (child.kind == Kind::stretch)
                box->addStretch(1);
            else if (child.kind == Kind::control)
                box->addLayout(row({child}), growth(child));
            else
                box->addLayout(arrange(child), growth(child));
            grows |= child.kind == Kind::stretch || growth(child) > 0;
        }
        if (!grows)
            box->addStretch(1);
        return box;
    }

    /// `taken` is a prompt that a form has put in its own column.
    QLayout* row(const std::vector<Layout>& children, const QLabel* taken = nullptr)
    {
        auto* box = new QHBoxLayout;
        box->setSpacing(std::ranges::count_if(children, [&](auto& c) { return isBlock(c); }) > 1 ? betweenBlocks
                                                                                                 : betweenControls);
        bool fills = false;
        for (const Layout& child : children) {
            const bool widens = child.kind == Kind::stretch || isBlock(child);
            if (child.kind == Kind::stretch)
                box->addStretch(1);
            else if (child.kind == Kind::control)
                addControl(*box, child, taken);
            else if (child.kind == Kind::row)
                box->addLayout(row(child.children, taken), widens);
            else
                box->addLayout(arrange(child), std::max(1, growth(child)));
            fills |= widens;
        }
        if (!fills)
            box->addStretch(0);
        return box;
    }

    void addControl(QBoxLayout& box, const Layout& node, const QLabel* taken)
    {
        const ControlWidget& widget = widgets_[node.control];
        if (!widget.field())
            return;
        if (QLabel* prompt = widget.prompt(); prompt && prompt != taken) {
            prompt->setIndent(box.count() > 0 ? betweenPairs : 0);
            box.addWidget(prompt, 0, promptAlignment(node));
        }
        if (widget.field() != taken)
            box.addWidget(widget.field(), isBlock(node) ? std::max(1, growth(node)) : 0);
        fillContainer(node);
    }

    [[nodiscard]] Qt::Alignment promptAlignment(const Layout& line) const
    {
        return isBlock(line) ? Qt::AlignTop : Qt::AlignVCenter;
    }

    void fillContainer(const Layout& node)
    {
        QWidget* container = widgets_[node.control].field();
        if (is(node, ControlKind::sheet)) {
            for (const Layout& tab : node.children) {
                static_cast<QTabWidget*>(container)->addTab(widgets_[tab.control].field(), {});
                fillContainer(tab);
            }
        } else if (!node.children.empty()) {
            container->setLayout(column(node.children));
        }
    }

    /// The prompt, or the label, with which a line of a form begins.
    [[nodiscard]] QLabel* leadingPrompt(const Layout& line) const
    {
        if (line.kind == Kind::control)
            return widgets_[line.control].prompt();
        if (line.kind != Kind::row || line.children.empty())
            return nullptr;
        const Layout& first = line.children.front();
        if (is(first, ControlKind::label) && line.children.size() > 1)
            return static_cast<QLabel*>(widgets_[first.control].field());
        return leadingPrompt(first);
    }

    QLayout* form(const std::vector<Layout>& lines)
    {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(betweenLines);
        grid->setHorizontalSpacing(betweenControls);
        grid->setColumnStretch(1, 1);
        int place = 0;
        bool grows = false;
        for (const Layout& line : lines) {
            QLabel* prompt = leadingPrompt(line);
            QLayout* rest = row(line.kind == Kind::row ? line.children : std::vector{line}, prompt);
            if (prompt)
                grid->addWidget(prompt, place, 0, promptAlignment(line));
            if (!prompt && isBlock(line))
                grid->addLayout(rest, place, 0, 1, 2);
            else
                grid->addLayout(rest, place, 1);
            grid->setRowStretch(place++, growth(line));
            grows |= growth(line) > 0;
        }
        if (grows)
            return grid;
        auto* atTheTop = new QVBoxLayout;
        atTheTop->addLayout(grid);
        atTheTop->addStretch(1);
        return atTheTop;
    }

    const WindowView& window_;
    const std::vector<ControlWidget>& widgets_;
};

} // namespace

QLayout* arrange(const WindowView& window, const std::vector<ControlWidget>& widgets)
{
    return Arranger(window, widgets).arrange(window.layout ? *window.layout : Layout{});
}

} // namespace qarvo
