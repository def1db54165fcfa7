#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace qarvo {

/// Qt for a whole test program, without a display.
class Offscreen : public testing::Environment {
public:
    void SetUp() override
    {
        // A test program may have given this platform screens of its own.
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // This platform says of every window that it cannot raise it.
        static const QtMessageHandler usual =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                    usual(type, context, text);
            });
        application_.emplace(argc_, &argv_);
        QApplication::setApplicationName("QARVO");
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_ = name_;
    std::optional<QApplication> application_;
};

inline const testing::Environment* const offscreen = testing::AddGlobalTestEnvironment(new Offscreen);

} // namespace qarvo
