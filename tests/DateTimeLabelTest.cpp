// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The date-time label: the composed text in every form, when it is composed
// again, clock settings shared between labels, and the timer's life.
#include "DateTimeLabel.h"
#include "Forms.h"
#include "PaintHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Time stands still unless a test moves it, and every read is counted, so a test can tell whether
// a label composed its text even when the text would come out the same.
class FixedClock : public TTimeSource {
public:
    QDateTime Now() const override
    {
        ++Reads;
        return Time;
    }
    // Each field has a different value, so two fields exchanged by a wrong pattern would show in
    // the text.
    QDateTime Time{QDate(2001, 2, 3), QTime(4, 5, 6)};
    mutable int Reads = 0;
};

// Records the caption at every immediate repaint, and reaches the timer.
class RecordingLabel : public TDateTimeLabel {
public:
    using TDateTimeLabel::TDateTimeLabel;
    // The caption is noted before the base repaints, so an entry proves which text was already in
    // place when the repaint was asked for.
    void Repaint() override
    {
        Repaints.push_back(Caption().toStdString());
        TDateTimeLabel::Repaint();
    }
    // A tick as the timer delivers it.
    void Tick() { QMetaObject::invokeMethod(&Timer(), "timeout"); }
    QTimer& TheTimer() { return Timer(); }
    std::vector<std::string> Repaints;
};

class DateTimeLabelTest : public ::testing::Test {
protected:
    DateTimeLabelTest()
    {
        // The time source and the locale go in before the label is created, because the label
        // composes its first text during construction.
        SetTimeSource(&Clock);
        SetRegionalLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        Label = new RecordingLabel(&Owner);
    }
    ~DateTimeLabelTest() override
    {
        // The label goes first, while its time source is still installed. The source must then be
        // reset, since it points to a member of this fixture that is about to be destroyed.
        delete Label;
        SetTimeSource(nullptr);
        SetRegionalLocale(std::nullopt);
    }

    // Declared before Owner and so destroyed after it, which lets the clock outlive labels that a
    // test leaves to the owner.
    FixedClock Clock;
    TComponent Owner{nullptr};
    RecordingLabel* Label = nullptr;
};

// Runs the event loop for Ms milliseconds.
void Spin(int Ms)
{
    // Without waiting for events, processEvents returns as soon as none are pending, so the loop
    // keeps checking the elapsed time. The 5 ms limit keeps one busy pass from running far beyond
    // Ms.
    QElapsedTimer Elapsed;
    Elapsed.start();
    while (Elapsed.elapsed() < Ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST_F(DateTimeLabelTest, NewLabelShowsShortDateAndLongTime)
{
    EXPECT_FALSE(Label->Active());
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:05:06 AM"));
    EXPECT_TRUE(Label->AutoSize());
    EXPECT_FALSE(Label->ShowAccelChar());
    EXPECT_FALSE(Label->WordWrap());
    const TClock& C = Label->Clock();
    EXPECT_TRUE(C.ShowDate());
    EXPECT_TRUE(C.ShowTime());
    EXPECT_EQ(C.FormatDate(), fdShort);
    EXPECT_EQ(C.FormatTime(), ftFull);
    // Auto-sized to the text it paints.
    EXPECT_EQ(Label->Width(), Label->Canvas().TextWidth(Label->Caption()));
}

TEST_F(DateTimeLabelTest, ShowAndFormatCombinations)
{
    struct Case {
        bool ShowDate;
        bool ShowTime;
        TFormatDate Date;
        TFormatTime Time;
        const char* Text;
    };
    const Case Cases[] = {
        {true, true, fdFull, ftShort, "Saturday, February 3, 2001 4:05 AM"},
        {true, false, fdFull, ftFull, "Saturday, February 3, 2001"},
        {true, false, fdShort, ftShort, "2/3/01"},
        {false, true, fdFull, ftShort, "4:05 AM"},
        {false, true, fdShort, ftFull, "4:05:06 AM"},
        {false, false, fdFull, ftFull, ""},
        {true, true, fdShort, ftFull, "2/3/01 4:05:06 AM"},
        {false, false, fdShort, ftFull, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        // One label goes through all the cases, so settings carry over from case to case and the
        // setters may pass through texts in between. Only the text after the fourth setter is
        // compared.
        Label->Clock().SetShowDate(C.ShowDate);
        Label->Clock().SetShowTime(C.ShowTime);
        Label->Clock().SetFormatDate(C.Date);
        Label->Clock().SetFormatTime(C.Time);
        EXPECT_EQ(Label->Caption().toStdString(), C.Text);
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(Label->Repaints.empty());
        EXPECT_EQ(Label->Repaints.back(), C.Text) << "the caption is set before the repaint";
    }
    // Empty: sized as the platform label sizes an empty caption.
    EXPECT_EQ(Label->Width(), Label->Canvas().TextWidth(QStringLiteral(" ")));
}

TEST_F(DateTimeLabelTest, PatternsOfOtherLocalesKeepTheirFieldRules)
{
    struct Case {
        QLocale Locale;
        const char* Short;
        const char* Full;
    };
    // The C locale's short time carries seconds and its long time a zone;
    // both are trimmed to the forms the label promises.
    const Case Cases[] = {
        {QLocale::c(), "3 Feb 2001 04:05", "Saturday, 3 February 2001 04:05:06"},
        {QLocale(QLocale::German, QLocale::Germany), "03.02.01 04:05", "Samstag, 3. Februar 2001 04:05:06"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Short);
        SetRegionalLocale(C.Locale);
        // This has to be a real change, since an equal value composes nothing and the text of the
        // former locale would stay. It is one in every round: the label starts with ftFull, and
        // each round ends with it.
        Label->Clock().SetFormatTime(ftShort);
        EXPECT_EQ(Label->Caption().toStdString(), C.Short);
        Label->Clock().SetFormatTime(ftFull);
        Label->Clock().SetFormatDate(fdFull);
        EXPECT_EQ(Label->Caption().toStdString(), C.Full);
        // Puts the short date back, so the next round's first comparison again sees the short form
        // of both parts.
        Label->Clock().SetFormatDate(fdShort);
    }
}

TEST_F(DateTimeLabelTest, UnchangedSettingDoesNotRecompose)
{
    // Moves the clock so that a needless refresh would show as 4:06:06; the count of reads catches
    // one as well. Both setters below pass the values the label already has.
    Clock.Time = Clock.Time.addSecs(60);
    const int Reads = Clock.Reads;
    Label->Clock().SetShowDate(true);
    Label->Clock().SetFormatTime(ftFull);
    EXPECT_EQ(Clock.Reads, Reads);
    EXPECT_TRUE(Label->Repaints.empty());
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:05:06 AM"));
}

TEST_F(DateTimeLabelTest, ActiveChangesTheTextOnlyAtTicks)
{
    // Differs from the 4:05:06 composed at construction, so a refresh made by SetActive itself
    // would be seen.
    Clock.Time = QDateTime(QDate(2001, 2, 3), QTime(4, 6, 0));
    Label->SetActive(true);
    EXPECT_TRUE(Label->TheTimer().isActive());
    EXPECT_EQ(Label->TheTimer().interval(), 1000);
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:05:06 AM")) << "switching on composes nothing";
    EXPECT_TRUE(Label->Repaints.empty());

    Label->Tick();
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:06:00 AM"));

    Label->SetActive(false);
    EXPECT_FALSE(Label->TheTimer().isActive());
    // A label still refreshing would now show 4:06:05.
    Clock.Time = Clock.Time.addSecs(5);
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:06:00 AM")) << "switching off freezes the text";
}

TEST_F(DateTimeLabelTest, ShortTimeChangesOncePerMinuteButRepaintsEveryTick)
{
    Label->Clock().SetShowDate(false);
    Label->Clock().SetFormatTime(ftShort);
    Label->SetActive(true);
    // Drops the repaints caused by the two settings above, leaving one entry for each tick.
    Label->Repaints.clear();
    const QTime Times[] = {QTime(4, 5, 7), QTime(4, 5, 59), QTime(4, 6, 0)};
    for (const QTime& T : Times) {
        Clock.Time.setTime(T);
        Label->Tick();
    }
    // Three ticks give three repaints, though the first two times, 4:05:07 and 4:05:59, make the
    // same text because the short form has no seconds.
    EXPECT_EQ(Label->Repaints, (std::vector<std::string>{"4:05 AM", "4:05 AM", "4:06 AM"}));
}

TEST_F(DateTimeLabelTest, TheTimerTicksByItself)
{
    Label->SetActive(true);
    // Shortens the one-second interval so the test need not wait for it. Here the event loop
    // delivers the tick, not a direct call.
    Label->TheTimer().setInterval(5);
    Label->TheTimer().start();
    Clock.Time = Clock.Time.addSecs(1);
    QElapsedTimer Elapsed;
    Elapsed.start();
    // Ends as soon as the text appears. The two-second limit only bounds a failing run, which the
    // check below then reports.
    while (Label->Caption() != QStringLiteral("2/3/01 4:05:07 AM") && Elapsed.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(Label->Caption(), QStringLiteral("2/3/01 4:05:07 AM"));
}

TEST_F(DateTimeLabelTest, DestroyingAnActiveLabelStopsItsTimer)
{
    auto* Doomed = new RecordingLabel(&Owner);
    Doomed->SetActive(true);
    Doomed->TheTimer().setInterval(1);
    Doomed->TheTimer().start();
    // The fixture's own label is not active, so reads counted from here on come from the doomed
    // label's ticks.
    const int Before = Clock.Reads;
    Spin(30);
    // Without this proof that ticks do arrive, the check after the deletion would also pass for a
    // timer that never ran.
    ASSERT_GT(Clock.Reads, Before) << "the timer ticks while the label lives";
    delete Doomed;
    const int AtDestruction = Clock.Reads;
    // Gives a timer that outlived its label about thirty intervals in which to show itself.
    Spin(30);
    EXPECT_EQ(Clock.Reads, AtDestruction) << "a tick arrived after destruction";
}

TEST_F(DateTimeLabelTest, AssigningAClockCopiesSettingsOnly)
{
    auto* Other = new RecordingLabel(&Owner);
    // All four settings are moved away from their defaults, so the assignment below changes each
    // one on the fixture's label.
    Other->Clock().SetShowDate(false);
    Other->Clock().SetShowTime(false);
    Other->Clock().SetFormatDate(fdFull);
    Other->Clock().SetFormatTime(ftShort);
    Other->Repaints.clear();

    Label->SetClock(Other->Clock());
    // One refresh per changed setting, in the order ShowDate, ShowTime,
    // FormatDate, FormatTime: the time shows alone before the text empties.
    EXPECT_EQ(Label->Repaints, (std::vector<std::string>{"4:05:06 AM", "", "", ""}));
    EXPECT_TRUE(Other->Repaints.empty());
    EXPECT_NE(&Label->Clock(), &Other->Clock()) << "the label keeps its own clock";
    EXPECT_EQ(Label->Clock().FormatDate(), fdFull);
    EXPECT_EQ(Label->Clock().FormatTime(), ftShort);

    // Later changes refresh only the clock's own label.
    Label->Repaints.clear();
    Other->Clock().SetShowDate(true);
    EXPECT_TRUE(Label->Repaints.empty());
    EXPECT_EQ(Other->Caption(), QStringLiteral("Saturday, February 3, 2001"));
    // The label had both parts hidden after the assignment, so the time now shows alone, in the
    // short form it copied. The single repaint expected of the other label is the one from its own
    // ShowDate change.
    Label->Clock().SetShowTime(true);
    EXPECT_EQ(Other->Repaints.size(), 1u);
    EXPECT_EQ(Label->Caption(), QStringLiteral("4:05 AM"));

    // The label must work on with its own copies once the clock they came from is gone.
    delete Other;
    Label->Clock().SetShowDate(true);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Saturday, February 3, 2001 4:05 AM"));
}

TEST_F(DateTimeLabelTest, AssigningAnythingElseFails)
{
    TStringList NotAClock;
    struct Case {
        // A pointer, so that null can be one of the cases.
        const TPersistent* Source;
        const char* Message;
    };
    const Case Cases[] = {
        {&NotAClock, "Cannot assign a TStringList to a TClock"},
        {nullptr, "Cannot assign a nil to a TClock"},
    };
    for (const Case& C : Cases) {
        try {
            Label->Clock().Assign(C.Source);
            // Reached only when Assign returns normally, which is itself the failure.
            ADD_FAILURE() << "no error for " << C.Message;
        } catch (const EConvertError& Error) {
            EXPECT_EQ(Error.Message().toStdString(), C.Message);
        }
    }
    // A refused assignment must leave the settings as they were and cause no refresh.
    EXPECT_TRUE(Label->Clock().ShowDate());
    EXPECT_TRUE(Label->Repaints.empty());
}

TEST_F(DateTimeLabelTest, ClockWithoutALabelOnlyKeepsItsSettings)
{
    // With no label to refresh, the setters just store their values, yet the clock can still serve
    // as a source. ShowDate keeps its default, so the assignment leaves the full date alone.
    TClock Loose(nullptr);
    Loose.SetShowTime(false);
    Loose.SetFormatDate(fdFull);
    Label->SetClock(Loose);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Saturday, February 3, 2001"));
}

TEST_F(DateTimeLabelTest, ClockSettingsAndActiveAreStoredByName)
{
    TForm Form(&Owner);
    Form.SetName(QStringLiteral("Form1"));
    auto* Stored = new TDateTimeLabel(&Form);
    Stored->SetName(QStringLiteral("DateTimeLabel1"));
    Stored->SetParent(&Form);
    const QString Defaults = WriteComponents(Form);
    // Active is written even at its initial value, while clock settings at their defaults are left
    // out.
    EXPECT_TRUE(Defaults.contains(QStringLiteral("Active = False"))) << Defaults.toStdString();
    EXPECT_FALSE(Defaults.contains(QStringLiteral("Clock."))) << Defaults.toStdString();
    EXPECT_FALSE(Defaults.contains(QStringLiteral("Caption"))) << "the text comes from the clock";

    TForm Copy(&Owner);
    ReadComponents(Copy, QStringLiteral(R"(object Form1: TForm
  object DateTimeLabel1: TDateTimeLabel
    Active = True
    Alignment = taRightJustify
    Clock.ShowDate = False
    Clock.FormatTime = ftShort
  end
end
)"));
    auto* Read = dynamic_cast<TDateTimeLabel*>(Copy.FindComponent(QStringLiteral("DateTimeLabel1")));
    // The lookup gives null both for a missing name and for a wrong type, and the lines below
    // dereference the result.
    ASSERT_NE(Read, nullptr);
    EXPECT_TRUE(Read->Active());
    EXPECT_FALSE(Read->Clock().ShowDate());
    EXPECT_EQ(Read->Clock().FormatTime(), ftShort);
    // The text must reflect the settings just read. The clock still stands at 4:05:06, which the
    // short form shows without seconds.
    EXPECT_EQ(Read->Caption(), QStringLiteral("4:05 AM"));
    const QString Written = WriteComponents(Copy);
    EXPECT_TRUE(Written.contains(QStringLiteral("Clock.ShowDate = False"))) << Written.toStdString();
    EXPECT_TRUE(Written.contains(QStringLiteral("Clock.FormatTime = ftShort"))) << Written.toStdString();
    // ShowTime was not in the text that was read and kept its default, so it must not appear when
    // written back.
    EXPECT_FALSE(Written.contains(QStringLiteral("Clock.ShowTime"))) << Written.toStdString();
}

TEST_F(DateTimeLabelTest, PaintsItsTextWithTheLabelFont)
{
    Label->Font().SetColor(clRed);
    // Without a background of its own, the label should leave just two colours in the image: the
    // red of the text and the backdrop behind it.
    Label->SetTransparent(true);
    const QImage Image = PaintControl(*Label);
    EXPECT_GT(CountColor(Image, clRed), 0);
    // The two counts must cover the whole image: for one of 100 by 17 pixels they would add up to
    // 1700. A single pixel of a blended shade or of the label's own colour makes the sum fall
    // short.
    EXPECT_EQ(CountColor(Image, clRed) + CountColor(Image, Backdrop), Image.width() * Image.height());
}
