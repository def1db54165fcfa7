#pragma once

#include "platform/runtime/input.h"

#include <QTableView>

#include <functional>

namespace qarvo {

/// Draws a list's loaded rows. It decides nothing: selection, order and paging are asked of the procedure.
class ListWidget : public QTableView {
public:
    ListWidget(ControlId id, std::function<void(Input)> ask, QWidget* parent);

    void present(const std::shared_ptr<const ListView>& list);
    [[nodiscard]] int rowsInSight() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    [[nodiscard]] const ListView& list() const;
    [[nodiscard]] int heightOfRows(int count) const;
    void arrangeColumns();
    void measureColumns();
    void shareWidth();
    void showSelection();
    void askForMoreRows();

    ControlId id_;
    std::function<void(Input)> ask_;
    Model* model_;
    std::vector<int> widths_; ///< what each column needs; it only grows, so that paging does not shake the list
    bool userSetWidths_ = false;
    bool presenting_ = false;
    bool sliding_ = false; ///< rows were asked for by scrolling, which leaves the selection behind
};

} // namespace qarvo
