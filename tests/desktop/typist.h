#pragma once

#include "host/main_window.h"

#include <QTemporaryDir>

namespace qarvo {

/// A signed-in user at the real host. His keys and clicks enter Qt where the window system's do, and he reads
/// the widgets, not the procedures' models. Controls go by their caption without "&" and ":".
class Typist {
public:
    explicit Typist(const ConnectionSettings& connection);

    /// Types without waiting for anything. Other keys are written as in "BOLT<Tab>12<Ctrl+Return>".
    Typist& typeAhead(const QString& keys);
    /// Types, and then waits.
    Typist& type(const QString& keys) { return typeAhead(keys).wait(); }
    /// Until no procedure is busy; the test fails if that takes a minute.
    Typist& wait();
    /// Starts a procedure as the menu does, and does not wait.
    Typist& open(std::function<void()> procedure);
    Typist& click(QWidget* widget, QPoint where = {});

    /// In the top window of the procedure in front; the test fails if it is not there.
    [[nodiscard]] QWidget* widget(const std::string& control);
    /// What an entry, a note or a drop shows.
    [[nodiscard]] std::string value(const std::string& control);
    /// What a list shows in a column of its selected row.
    [[nodiscard]] std::string selected(const std::string& column);
    /// The control that has Qt's focus.
    [[nodiscard]] static std::string focus();
    [[nodiscard]] std::string title();
    /// The text of the message box that is open; empty if there is none.
    [[nodiscard]] std::string message();

    [[nodiscard]] MainWindow& host() { return host_; }

private:
    [[nodiscard]] WindowWidget* top();

    QTemporaryDir settings_;
    LoadedModule module_;
    MainWindow host_;
};

} // namespace qarvo
