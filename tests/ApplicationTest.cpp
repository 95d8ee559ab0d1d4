// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The application object: errors that escape a handler are shown in a
// message box titled with the program's name, EAbort is swallowed, and the
// loop goes on.
#include "Forms.h"
#include "StdCtrls.h"
#include "StockControls.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace lp;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxRunner([this](const QString& Text, const QString& Caption) { Shown.emplace_back(Text, Caption); });
    }
    void TearDown() override { SetMessageBoxRunner(nullptr); }

    int Argc = 0;
    TApplication App{Argc, nullptr};
    std::vector<std::pair<QString, QString>> Shown;
};

}  // namespace

TEST_F(ApplicationTest, NamesItself)
{
    const QFileInfo Exe(App.ExeName());
    EXPECT_TRUE(Exe.isAbsolute());
    EXPECT_TRUE(Exe.exists());
    EXPECT_EQ(App.Title(), Exe.completeBaseName());
    EXPECT_EQ(Application, &App);
}

TEST_F(ApplicationTest, ShowsEscapingErrorsAndSwallowsAbort)
{
    TForm Form(&App);
    auto* Label = new TLabel(&Form);
    Label->SetParent(&Form);
    Label->SetCaption(QStringLiteral("Click me"));
    int Clicks = 0;
    Label->SetOnClick([&](TObject*) {
        ++Clicks;
        if (Clicks == 1)
            throw EConvertError(QStringLiteral("'x' is not a valid integer value"));
        Abort();
    });
    Form.Show();
    // Real clicks on the label's widget: the handler raises each time and the
    // program goes on.
    QTest::mouseClick(Label->Handle(), Qt::LeftButton);
    QTest::mouseClick(Label->Handle(), Qt::LeftButton);
    EXPECT_EQ(Clicks, 2);
    ASSERT_EQ(Shown.size(), 1u) << "EAbort shows nothing";
    EXPECT_EQ(Shown[0].first, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(Shown[0].second, App.Title());

    App.SetTitle(QStringLiteral("Demo"));
    SafeCall([] { throw std::runtime_error("plain"); });
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[1], std::make_pair(QStringLiteral("plain"), QStringLiteral("Demo")));
}

// The pointer resting on a control tells the application its long hint, or
// its nearest parent's; a change fires OnHint, the same hint again does not.
TEST_F(ApplicationTest, HintIsTheLongHintOfTheControlThePointerRestsOn)
{
    TComponent Owner(nullptr);
    auto* Form = new TForm(&Owner);
    Form->SetBounds(0, 0, 300, 200);
    Form->SetHint(QStringLiteral("Form|The form's long hint"));
    auto* Own = new TLabel(Form);
    Own->SetBounds(10, 10, 80, 20);
    Own->SetParent(Form);
    Own->SetHint(QStringLiteral("Short|Long"));
    auto* Bare = new TLabel(Form);
    Bare->SetBounds(10, 50, 80, 20);
    Bare->SetParent(Form);
    Form->SetVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    std::vector<QString> Heard;
    App.SetOnHint([&](TObject* Sender) {
        EXPECT_EQ(Sender, &App);
        Heard.push_back(App.Hint());
    });
    auto Rest = [](TControl* C) {
        QWidget* W = C->Handle();
        QHelpEvent Event(QEvent::ToolTip, QPoint(5, 5), W->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(W, &Event);
    };
    Rest(Own);
    Rest(Own);
    Rest(Bare);
    EXPECT_EQ(Heard, (std::vector<QString>{QStringLiteral("Long"), QStringLiteral("The form's long hint")}));
    Bare->SetHint(QStringLiteral("Alone"));
    Rest(Bare);
    EXPECT_EQ(App.Hint(), QStringLiteral("Alone")) << "a hint without a bar is its own long hint";
    App.SetOnHint(nullptr);
}
