// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Labels as plain widgets: a label made without a form, its widget put in a
// Qt layout or under any parent widget. The layout asks for the size the label
// chose, the size the layout gives becomes the label's bounds, and the label
// and its widget are deleted together, whichever goes first.
#include "BeveLabel.h"
#include "GradientLabel.h"
#include "StdCtrls.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lp;

namespace {

// Says when it is deleted, so a test sees who deleted it.
class TWatchedLabel : public TLabel {
public:
    TWatchedLabel(TComponent* AOwner, bool& Deleted) : TLabel(AOwner), FDeleted(Deleted)
    {
        SetCaption(QStringLiteral("Watched"));
    }
    ~TWatchedLabel() override { FDeleted = true; }

private:
    bool& FDeleted;
};

struct HostedKind {
    const char* Name;
    std::function<TGraphicControl*()> Make;
};

const HostedKind HostedKinds[] = {
    {"auto-sized platform label",
     [] {
         auto* Label = new TLabel(nullptr);
         Label->SetCaption(QStringLiteral("A label in a layout"));
         return Label;
     }},
    {"auto-sized self-drawn label",
     [] {
         auto* Label = new TGradientLabel(nullptr);
         Label->SetCaption(QStringLiteral("Gradient in a layout"));
         return Label;
     }},
    {"fixed-size label",
     [] {
         auto* Label = new TBevelLabel(nullptr);
         Label->SetCaption(QStringLiteral("Bevel"));
         return Label;
     }},
};

// A shown window whose top-to-bottom layout holds the label above a stretch,
// so the label gets its preferred height and the layout's whole width.
class HostingTest : public ::testing::Test {
protected:
    void Host(TGraphicControl* Control)
    {
        Label = Control;
        Layout->addWidget(Label->Handle());
        Layout->addStretch();
        Window->resize(400, 300);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Layout->activate();
    }
    int LayoutWidth() const { return Layout->contentsRect().width(); }

    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    QVBoxLayout* Layout = new QVBoxLayout(Window.get());
    // Ownerless, so the window's widget tree deletes it.
    TGraphicControl* Label = nullptr;
};

}  // namespace

TEST_F(HostingTest, LayoutAsksForTheChosenSizeAndGivesItsWidth)
{
    for (const HostedKind& Kind : HostedKinds) {
        SCOPED_TRACE(Kind.Name);
        Window = std::make_unique<QWidget>();
        Layout = new QVBoxLayout(Window.get());
        TGraphicControl* Control = Kind.Make();
        const QSize Chosen(Control->Width(), Control->Height());
        ASSERT_GT(Chosen.width(), 0);
        ASSERT_GT(Chosen.height(), 0);
        Host(Control);

        EXPECT_EQ(Label->Handle()->sizeHint(), Chosen);
        EXPECT_EQ(Label->Handle()->minimumSizeHint(), Chosen);
        EXPECT_EQ(Label->PreferredSize(), Chosen) << "the layout's size is not the label's choice";
        EXPECT_EQ(Label->Width(), LayoutWidth());
        EXPECT_EQ(Label->Height(), Chosen.height());
        const QRect Geometry = Label->Handle()->geometry();
        EXPECT_EQ(QRect(Label->Left(), Label->Top(), Label->Width(), Label->Height()), Geometry);
    }
}

TEST_F(HostingTest, ResizingTheLayoutResizesTheLabel)
{
    Host(HostedKinds[0].Make());
    QWidget* Panel = Window.get();
    for (const int Width : {520, 260, 333}) {
        SCOPED_TRACE(Width);
        Panel->resize(Width, 200);
        Layout->activate();
        EXPECT_EQ(Label->Width(), LayoutWidth());
        EXPECT_EQ(Label->Left(), Layout->contentsRect().left());
        EXPECT_EQ(Label->Handle()->width(), Label->Width());
    }
}

TEST_F(HostingTest, AutoSizeChangesTheHintAndTheLayoutFollows)
{
    auto* Platform = new TLabel(nullptr);
    Platform->SetCaption(QStringLiteral("Grows"));
    Host(Platform);
    const int Before = Label->Height();

    Platform->Font().SetHeight(-40);
    EXPECT_GT(Label->PreferredSize().height(), Before);
    EXPECT_EQ(Label->Handle()->sizeHint(), Label->PreferredSize());
    Layout->activate();
    EXPECT_EQ(Label->Height(), Label->PreferredSize().height());
    EXPECT_EQ(Label->Width(), LayoutWidth()) << "the layout gives back its width after the auto-size";

    Platform->SetCaption(QString());
    Layout->activate();
    EXPECT_EQ(Label->Height(), Label->PreferredSize().height());
    EXPECT_LT(Label->PreferredSize().width(), LayoutWidth());
}

TEST_F(HostingTest, SizeSetByTheProgramBecomesTheHint)
{
    auto* Bevel = new TBevelLabel(nullptr);
    Host(Bevel);
    Bevel->SetHeight(45);
    Layout->activate();
    EXPECT_EQ(Label->Handle()->sizeHint(), QSize(Bevel->PreferredSize().width(), 45));
    EXPECT_EQ(Label->Height(), 45);
    // Bounds a layout gave, set again by the program, are its choice from then on.
    Bevel->SetBounds(Bevel->Left(), Bevel->Top(), Bevel->Width(), Bevel->Height());
    EXPECT_EQ(Label->PreferredSize(), QSize(LayoutWidth(), 45));
}

// ------------------------------------------------------------ ownership

TEST(HostedOwnership, DeletingTheParentWidgetDeletesAnOwnerlessLabel)
{
    bool Deleted = false;
    auto* Window = new QWidget;
    auto* Layout = new QVBoxLayout(Window);
    auto* Label = new TWatchedLabel(nullptr, Deleted);
    Layout->addWidget(Label->Handle());
    Window->show();
    delete Window;
    EXPECT_TRUE(Deleted);
}

TEST(HostedOwnership, DeletingTheLabelTakesItsWidgetOut)
{
    bool Deleted = false;
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Label = new TWatchedLabel(nullptr, Deleted);
    Layout->addWidget(Label->Handle());
    const QPointer<QWidget> Host = Label->Handle();

    delete Label;
    EXPECT_TRUE(Deleted);
    EXPECT_TRUE(Host.isNull());
    EXPECT_EQ(Layout->count(), 0);
    EXPECT_TRUE(Window.findChildren<QWidget*>().isEmpty());
}

TEST(HostedOwnership, AnOwnedLabelStaysWithItsOwnerWhenItsWidgetGoes)
{
    bool Deleted = false;
    auto Owner = std::make_unique<TComponent>(nullptr);
    auto* Window = new QWidget;
    auto* Label = new TWatchedLabel(Owner.get(), Deleted);
    Label->Handle()->setParent(Window);

    delete Window;
    EXPECT_FALSE(Deleted);
    EXPECT_EQ(Label->Handle(), nullptr);
    // Without a widget the label still takes changes: nothing to paint on.
    Label->SetCaption(QStringLiteral("No widget"));
    Label->Invalidate();
    Label->Repaint();
    EXPECT_GT(Label->Width(), 0);

    Owner.reset();
    EXPECT_TRUE(Deleted);
}

// A control made with an owner that has a widget waits under that widget
// for its parent, hidden and without a window of its own; what the owner's
// widget takes (a font here) is not its parent's, so the control keeps its
// own until it has one.
TEST(HostedOwnership, AnOwnedControlWaitsForItsParentHiddenUnderItsOwner)
{
    TWinControl Form(nullptr);
    Form.SetBounds(0, 0, 300, 100);
    Form.Handle()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
    auto* Label = new TLabel(&Form);
    Label->SetCaption(QStringLiteral("Waiting"));
    const int Width = Label->Width();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Label->Handle()->isWindow());
    EXPECT_FALSE(Label->Handle()->isVisible());

    QFont Large = Form.Handle()->font();
    Large.setPixelSize(40);
    Form.Handle()->setFont(Large);
    EXPECT_EQ(Label->Width(), Width) << "the owner's font reached the label";

    Label->SetParent(&Form);
    EXPECT_TRUE(Label->Handle()->isVisible());
    EXPECT_EQ(Label->Handle()->parentWidget(), Form.ClientWidget());
}

TEST(HostedOwnership, AQtParentThatGoesBeforeTheParentControl)
{
    bool Deleted = false;
    auto* Panel = new TWinControl(nullptr);
    auto* Label = new TWatchedLabel(nullptr, Deleted);
    Label->SetParent(Panel);
    ASSERT_EQ(Panel->ControlCount(), 1);

    // The panel's widget takes the label's widget, and so the label, along.
    const QWidget* Gone = Panel->Handle();
    ASSERT_EQ(ControlOf(Gone), Panel);
    delete Panel->Handle();
    EXPECT_TRUE(Deleted);
    EXPECT_EQ(Panel->ControlCount(), 0);
    // Only the address is looked up: a widget made there later is no
    // control's until one takes it, even after the panel itself goes.
    EXPECT_EQ(ControlOf(Gone), nullptr);
    delete Panel;
    EXPECT_EQ(ControlOf(Gone), nullptr);
}
