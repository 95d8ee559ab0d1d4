// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Long runs of what a running program repeats without end: the date-time
// label's tick, and every handler of the demo window. Each run must raise no
// error, and after a warm-up (first glyphs, style pixmaps, locale data) the
// bytes allocated may not grow: a handler that keeps a little per call shows
// here long before it shows in use.
#include "PaintHelpers.h"
#include "Shell.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LP_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LP_SOAK_ASAN 1
#endif
#endif
#ifdef LP_SOAK_ASAN
// The runtime's own count of bytes in use, declared here because GCC ships no
// sanitizer headers (clang's <sanitizer/allocator_interface.h> declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace lp;

namespace {

// Bytes in use now. AddressSanitizer replaces malloc, so glibc's figures mean
// nothing there and the sanitizer's own count is read instead.
size_t AllocatedBytes()
{
    // Deletions Qt has posted belong to the step that posted them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef LP_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;  // small blocks and mmapped ones (page images)
#endif
}

// Room for caches that fill late (a glyph first seen after the warm-up); a
// leak of a few bytes per step over the thousands of steps after it exceeds
// this by far.
constexpr size_t Tolerance = 256 * 1024;

class SteppingClock : public TTimeSource {
public:
    QDateTime Now() const override { return Time; }
    QDateTime Time;
};

class TickedLabel : public TDateTimeLabel {
public:
    using TDateTimeLabel::TDateTimeLabel;
    // A tick as the timer delivers it.
    void Tick() { QMetaObject::invokeMethod(&Timer(), "timeout"); }
};

class RecordingShell : public TShell {
public:
    void Open(const QString& File, int) override { Opened.push_back(File.toStdString()); }
    std::vector<std::string> Opened;
};

// Catches what would otherwise reach a person: errors escaping a handler,
// message boxes, file dialogs and the desktop opener.
class SoakTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterDemoClasses(); }
    SoakTest()
    {
        SetExceptionHandler([this](const std::exception& Error) { Errors.push_back(Error.what()); });
        SetMessageBoxRunner([this](const QString& Text, const QString&) { Messages.push_back(Text.toStdString()); });
        TOpenDialog::SetRunner([this](TOpenDialog&) { return DialogChoice; });
        SetShell(&Opener);
        SetRegionalLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~SoakTest() override
    {
        SetExceptionHandler(nullptr);
        SetMessageBoxRunner(nullptr);
        TOpenDialog::SetRunner(nullptr);
        SetShell(nullptr);
        SetTimeSource(nullptr);
        SetRegionalLocale(std::nullopt);
    }

    TComponent Owner{nullptr};
    std::vector<std::string> Errors;
    std::vector<std::string> Messages;
    std::optional<QString> DialogChoice;
    RecordingShell Opener;
};

}  // namespace

// 100,000 one-second ticks of a fake clock (from an hour before a new year
// into its second day), through all sixteen clock settings, painted at every
// tick on a shown form.
TEST_F(SoakTest, DateTimeLabelTicksForADay)
{
    SteppingClock Clock;
    Clock.Time = QDateTime(QDate(1999, 12, 31), QTime(23, 0, 0));
    SetTimeSource(&Clock);
    auto* Form = new TForm(&Owner);
    Form->SetClientWidth(400);
    Form->SetClientHeight(40);
    auto* Label = new TickedLabel(Form);
    Label->SetParent(Form);
    Form->Show();
    Label->SetActive(true);

    constexpr int Ticks = 100000;
    constexpr int PerSetting = 500;
    constexpr int WarmUp = 16 * PerSetting;  // every setting once
    size_t Before = 0;
    int Stale = 0;
    for (int I = 0; I < Ticks; ++I) {
        if (I % PerSetting == 0) {
            const int Setting = I / PerSetting % 16;
            TClock& C = Label->Clock();
            C.SetShowDate(Setting & 1);
            C.SetShowTime(Setting & 2);
            C.SetFormatDate(Setting & 4 ? fdFull : fdShort);
            C.SetFormatTime(Setting & 8 ? ftFull : ftShort);
        }
        // What the ticks post (update requests) is handled as the loop would.
        if (I % 100 == 0)
            QApplication::processEvents();
        if (I == WarmUp)
            Before = AllocatedBytes();
        const QString Shown = Label->Caption();
        Clock.Time = Clock.Time.addSecs(1);
        Label->Tick();
        // With seconds on show, every tick shows a new text.
        if (Label->Clock().ShowTime() && Label->Clock().FormatTime() == ftFull && Label->Caption() == Shown)
            ++Stale;
    }
    QApplication::processEvents();
    const size_t After = AllocatedBytes();
    EXPECT_EQ(Stale, 0) << "ticks that left the seconds as they were";
    EXPECT_LE(After, Before + Tolerance) << "grew by " << (After - Before) << " bytes";
    EXPECT_TRUE(Label->Active());
    EXPECT_TRUE(Errors.empty()) << Errors.front();

    // Back to the label's defaults, short date and long time, at the last tick.
    Label->SetClock(TClock(nullptr));
    EXPECT_EQ(Clock.Time, QDateTime(QDate(2000, 1, 2), QTime(2, 46, 40)));
    EXPECT_EQ(Label->Caption(), QStringLiteral("1/2/00 2:46:40 AM"));
}

namespace {

// One handler of the demo window: the page it lives on, how a round sets the
// control it reads, and what the user then sees changed.
struct HandlerStep {
    const char* Handler;
    int Page;  // -1: the window itself
    std::function<void(TForm1& F, int Round)> Set;
    std::function<bool(TForm1& F, int Round)> Shows;
};

int Pick(int Round, int Count) { return Count > 0 ? Round % Count : -1; }

const QString Texts[] = {QStringLiteral("Caption"), QString(), QStringLiteral("&Accel && more"),
                         QStringLiteral("A much longer caption than the label is wide, to be clipped or wrapped"),
                         QStringLiteral("Ünïcödé ✓ ж")};
const QString& TextOf(int Round) { return Texts[Round % std::size(Texts)]; }
const char* const LedTexts[] = {"0", "42", "2147483647", "99999999999", "7"};
const QChar Keys[] = {QLatin1Char('5'), QLatin1Char('x'), QChar(8), QLatin1Char(' ')};
QChar LastKey;  // the key as the last key-press handler left it

// The handler's value from a radio group as a label stores it.
template <class T>
bool Follows(T Value, const TRadioGroup* Group)
{
    return static_cast<int>(Value) == Group->ItemIndex();
}

std::vector<HandlerStep> DemoSteps()
{
    const auto Radio = [](TRadioGroup* TForm1::*Group) {
        return [Group](TForm1& F, int R) { (F.*Group)->SetItemIndex(Pick(R, (F.*Group)->Items().Count())); };
    };
    const auto Check = [](TCheckBox* TForm1::*Box) {
        return [Box](TForm1& F, int R) { (F.*Box)->SetChecked(R % 2 == 0); };
    };
    const auto Grid = [](TColorGrid* TForm1::*G) {
        return [G](TForm1& F, int R) { (F.*G)->SetForegroundIndex(R % 16); };
    };
    const auto Edit = [](TEdit* TForm1::*E) { return [E](TForm1& F, int R) { (F.*E)->SetText(TextOf(R)); }; };
    const auto Nothing = [](TForm1&, int) {};
    return {
        {"FormCreate", -1, Nothing,
         [](TForm1& F, int) { return F.UpDown1->Position() == F.BevelLabel1->Spacing(); }},
        {"Button1Click", -1, Nothing, [](TForm1& F, int) { return !F.Handle()->isVisible(); }},

        {"RadioGroup3Click", 0, Radio(&TForm1::RadioGroup3),
         [](TForm1& F, int) { return Follows(F.BevelLabel1->BevelStyle(), F.RadioGroup3); }},
        {"RadioGroup2Click", 0, Radio(&TForm1::RadioGroup2),
         [](TForm1& F, int) { return Follows(F.BevelLabel1->Alignment(), F.RadioGroup2); }},
        {"RadioGroup1Click", 0, Radio(&TForm1::RadioGroup1),
         [](TForm1& F, int) { return Follows(F.BevelLabel1->Style3D(), F.RadioGroup1); }},
        {"UpDown1Changing", 0, Nothing, [](TForm1& F, int R) { return F.BevelLabel1->Spacing() == R % 30; }},
        {"CheckBox1Click", 0, Check(&TForm1::CheckBox1),
         [](TForm1& F, int) { return F.BevelLabel1->Enabled() == F.CheckBox1->Checked(); }},
        {"ColorGrid2Click", 0, Grid(&TForm1::ColorGrid2),
         [](TForm1& F, int) { return F.BevelLabel1->Font().Color() == F.ColorGrid2->ForegroundColor(); }},
        {"Edit7Change", 0, Edit(&TForm1::Edit7),
         [](TForm1& F, int R) { return F.BevelLabel1->Caption() == TextOf(R); }},

        {"RadioGroup4Click", 1, Radio(&TForm1::RadioGroup4),
         [](TForm1& F, int) { return Follows(F.Label3D1->Style3D(), F.RadioGroup4); }},
        {"ColorGrid1Click", 1, Grid(&TForm1::ColorGrid1),
         [](TForm1& F, int) { return F.Label3D1->Font().Color() == F.ColorGrid1->ForegroundColor(); }},
        {"CheckBox2Click", 1, Check(&TForm1::CheckBox2),
         [](TForm1& F, int) { return F.Label3D1->Enabled() == F.CheckBox2->Checked(); }},
        {"Edit8Change", 1, Edit(&TForm1::Edit8), [](TForm1& F, int R) { return F.Label3D1->Caption() == TextOf(R); }},

        {"CheckBox3Click", 2, Check(&TForm1::CheckBox3),
         [](TForm1& F, int) { return F.LinkLabel1->Enabled() == F.CheckBox3->Checked(); }},
        {"ColorGrid3Click", 2, Grid(&TForm1::ColorGrid3),
         [](TForm1& F, int) { return F.LinkLabel1->FocusColor() == F.ColorGrid3->ForegroundColor(); }},
        // An emptied box keeps the last caption and command.
        {"Edit2Exit", 2, Edit(&TForm1::Edit2),
         [](TForm1& F, int R) { return TextOf(R).isEmpty() || F.LinkLabel1->Caption() == TextOf(R); }},
        {"Edit3Exit", 2, Edit(&TForm1::Edit3),
         [](TForm1& F, int R) { return TextOf(R).isEmpty() || F.LinkLabel1->Command() == TextOf(R); }},
        {"RadioGroup5Click", 2, Radio(&TForm1::RadioGroup5),
         [](TForm1& F, int) { return Follows(F.LinkLabel1->ClickAction(), F.RadioGroup5); }},
        // One round in Count + 1 selects no item.
        {"ComboBox1Change", 2,
         [](TForm1& F, int R) { F.ComboBox1->SetItemIndex(R % (F.ComboBox1->Items().Count() + 1) - 1); },
         [](TForm1& F, int) {
             return static_cast<int>(F.LinkLabel1->ShowCommand()) == static_cast<uint8_t>(F.ComboBox1->ItemIndex());
         }},

        {"ColorGrid4Click", 3, Grid(&TForm1::ColorGrid4),
         [](TForm1& F, int) { return F.GradientLabel1->Gradient().StartColor() == F.ColorGrid4->ForegroundColor(); }},
        {"ColorGrid5Click", 3, Grid(&TForm1::ColorGrid5),
         [](TForm1& F, int) { return F.GradientLabel1->Gradient().EndColor() == F.ColorGrid5->ForegroundColor(); }},
        {"CheckBox4Click", 3, Check(&TForm1::CheckBox4),
         [](TForm1& F, int) { return F.GradientLabel1->Shadow() == F.CheckBox4->Checked(); }},
        {"UpDown2Changing", 3, Nothing,
         [](TForm1& F, int R) { return F.GradientLabel1->ShadowProps().Offset() == R % 30; }},
        {"ColorGrid6Click", 3, Grid(&TForm1::ColorGrid6),
         [](TForm1& F, int) {
             return F.GradientLabel1->ShadowProps().ShadowColor() == F.ColorGrid6->ForegroundColor();
         }},
        {"RadioGroup6Click", 3, Radio(&TForm1::RadioGroup6),
         [](TForm1& F, int) { return Follows(F.GradientLabel1->ShadowProps().Direction(), F.RadioGroup6); }},
        {"Edit9Change", 3, Edit(&TForm1::Edit9),
         [](TForm1& F, int R) { return F.GradientLabel1->Caption() == TextOf(R); }},

        {"Edit6KeyPress", 4, Nothing, [](TForm1& F, int) { return F.Edit6->Text() == F.FileNameLabel1->FileName(); }},
        {"SpeedButton1Click", 4, Nothing,
         [](TForm1& F, int) { return F.Edit6->Text() == F.FileNameLabel1->FileName(); }},
        {"CheckBox5Click", 4, Check(&TForm1::CheckBox5),
         [](TForm1& F, int) { return F.DateTimeLabel1->Active() == F.CheckBox5->Checked(); }},
        // Digits and backspace pass; any other key is dropped.
        {"Edit5KeyPress", 4, Nothing,
         [](TForm1&, int R) {
             const QChar Pressed = Keys[R % std::size(Keys)];
             return LastKey == (Pressed.isDigit() || Pressed == QChar(8) ? Pressed : QChar(0));
         }},
        // A number past 32 bits leaves the LED as it was.
        {"Edit5Change", 4,
         [](TForm1& F, int R) { F.Edit5->SetText(QLatin1String(LedTexts[R % std::size(LedTexts)])); },
         [](TForm1& F, int R) {
             const qlonglong N = QByteArray(LedTexts[R % std::size(LedTexts)]).toLongLong();
             return N > 2147483647 || F.LedLabel1->Value() == N;
         }},

        {"CheckBox7Click", 5, Check(&TForm1::CheckBox7),
         [](TForm1& F, int) { return F.VersionLabel1->ShowTitle() == F.CheckBox7->Checked(); }},
        {"RadioGroup8Click", 5, Radio(&TForm1::RadioGroup8),
         [](TForm1& F, int) { return Follows(F.VersionLabel1->VersionType(), F.RadioGroup8); }},

        {"CheckBox6Click", 6, Check(&TForm1::CheckBox6),
         [](TForm1& F, int) { return F.SysInfoLabel1->ShowTitle() == F.CheckBox6->Checked(); }},
        {"RadioGroup7Click", 6, Radio(&TForm1::RadioGroup7),
         [](TForm1& F, int) { return Follows(F.SysInfoLabel1->VeiwSysInfo(), F.RadioGroup7); }},
    };
}

// Calls the handler published under Name the way a control's event does:
// through SafeCall, so an error goes to the installed handler.
void CallHandler(TForm1& F, const HandlerStep& Step, int Round)
{
    const std::any* Handler = F.FindHandler(QLatin1String(Step.Handler));
    ASSERT_NE(Handler, nullptr) << Step.Handler;
    SafeCall([&] {
        if (const auto* Notify = std::any_cast<TNotifyEvent>(Handler)) {
            (*Notify)(&F);
        } else if (const auto* Key = std::any_cast<TKeyPressEvent>(Handler)) {
            LastKey = Keys[Round % std::size(Keys)];
            (*Key)(&F, LastKey);
        } else if (const auto* Changing = std::any_cast<TUDChangingEvent>(Handler)) {
            bool Allow = true;
            (*Changing)(&F, Allow, Round % 30);
        } else {
            ADD_FAILURE() << Step.Handler << " has an event type the drive does not know";
        }
    });
}

}  // namespace

// Every handler of every page, thousands of times, each page painted after
// its handlers have run.
TEST_F(SoakTest, DemoWindowHandlersRunThousandsOfTimes)
{
    auto* Form = new TForm1(&Owner);
    Form->Show();
    QApplication::processEvents();
    const std::vector<HandlerStep> Steps = DemoSteps();

    constexpr int Rounds = 2000;
    constexpr int WarmUp = 100;  // every cycle of values above comes round in it
    size_t Before = 0;
    std::vector<std::string> Wrong;
    for (int R = 0; R < Rounds; ++R) {
        if (R == WarmUp)
            Before = AllocatedBytes();
        // A found file every other round; cancelled in between.
        DialogChoice = R % 2 ? std::optional<QString>() : QStringLiteral("/home/user/report %1.txt").arg(R % 5);
        for (int Page = 0; Page <= Form->PageControl1->PageCount(); ++Page) {
            const bool Window = Page == Form->PageControl1->PageCount();
            if (!Window)
                Form->PageControl1->SetActivePageIndex(Page);
            for (const HandlerStep& Step : Steps) {
                if (Step.Page != (Window ? -1 : Page))
                    continue;
                Step.Set(*Form, R);
                CallHandler(*Form, Step, R);
                if (!Step.Shows(*Form, R) && Wrong.size() < 10)
                    Wrong.push_back(std::string(Step.Handler) + " in round " + std::to_string(R));
            }
            // Painted into an image: the close button hides the window for
            // good after the first round, and showing it again would make
            // Qt a new platform window each round, which costs Qt itself a
            // little memory every time. Every fourth round keeps the run
            // short; the handlers' own work is the same each round.
            if (!Window && R % 4 == 0)
                Form->PageControl1->ActivePage()->Handle()->grab();
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
    const size_t After = AllocatedBytes();
    EXPECT_LE(After, Before + Tolerance) << "grew by " << (After - Before) << " bytes";
    EXPECT_TRUE(Wrong.empty()) << Wrong.front();
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    for (const std::string& Message : Messages)
        EXPECT_EQ(Message, "Invalid number");
    EXPECT_FALSE(Messages.empty()) << "the number past 32 bits was reported";
    EXPECT_TRUE(Opener.Opened.empty()) << "no handler opens anything: " << Opener.Opened.front();
    EXPECT_EQ(Form->FileNameLabel1->FileName(), QStringLiteral("/home/user/report 3.txt"))
        << "the last file found";
}
