// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo program in a real X server, driven by real input events.
//
// The test starts its own Xvfb, runs Project1 on it and moves the pointer and
// presses keys with xdotool, as a user would. What the program shows is read
// back from the server's screen and compared with a twin: the same form built
// in this process (never shown, on the same display, so with the same fonts
// and metrics), put into the state the input should have produced and painted
// off screen. The twin also tells where every control is, so nothing here
// repeats the tab bar's or the group boxes' layout.
#include "Unit1.h"
#include "XInput.h"
#include "../AcceleratorForm.h"
#include "../PageFocusChains.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>
#include <QWindow>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

using namespace lp;

namespace {

// Deadlines only bound how long a wait for the screen may take; a step that
// works returns as soon as the screen shows it. The sanitizer build is slow.
constexpr int StartMs = 60000;
constexpr int StepMs = 20000;
constexpr int SkipExitCode = 77;

// ------------------------------------------------------------ the X server

// Xvfb on the first free display, found by the server itself (-displayfd).
// It is started before the Qt application exists, so plain POSIX calls.
class TXServer {
public:
    bool Start(QString& Error)
    {
        int Pipe[2];
        if (pipe(Pipe) != 0) {
            Error = QStringLiteral("no pipe");
            return false;
        }
        const pid_t Parent = getpid();
        FPid = fork();
        if (FPid < 0) {
            Error = QStringLiteral("no fork");
            return false;
        }
        if (FPid == 0) {
            // The server goes with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != Parent)
                _exit(1);
            close(Pipe[0]);
            const int Log = open("xvfb.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (Log >= 0) {
                dup2(Log, 1);
                dup2(Log, 2);
            }
            const std::string Fd = std::to_string(Pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", Fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(Pipe[1]);
        std::string Number;
        QDeadlineTimer Deadline(StartMs);
        pollfd Poll{Pipe[0], POLLIN, 0};
        while (!Deadline.hasExpired() && Number.find('\n') == std::string::npos) {
            if (poll(&Poll, 1, static_cast<int>(std::min<qint64>(Deadline.remainingTime(), 1000))) <= 0)
                continue;
            char Buffer[32];
            const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
            if (Got <= 0)
                break;
            Number.append(Buffer, static_cast<size_t>(Got));
        }
        close(Pipe[0]);
        if (Number.find('\n') == std::string::npos) {
            Error = QStringLiteral("Xvfb did not report its display (see xvfb.log)");
            return false;
        }
        FDisplay = QStringLiteral(":") + QString::fromStdString(Number).trimmed();
        return true;
    }

    ~TXServer()
    {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
        }
    }

    const QString& Display() const { return FDisplay; }

private:
    pid_t FPid = -1;
    QString FDisplay;
};

// -------------------------------------------------------------- the driver

QImage Opaque(const QImage& Image) { return Image.convertToFormat(QImage::Format_RGB32); }

int CountColour(const QImage& Image, const QColor& Colour)
{
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += (Image.pixel(X, Y) & 0xFFFFFF) == (Colour.rgb() & 0xFFFFFF);
    return N;
}

class DemoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoClasses();
        ASSERT_TRUE(Dir.isValid());
        QFile Notes(Dir.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(Notes.open(QIODevice::WriteOnly));
        Notes.write("chosen in the dialog\n");
        Notes.close();
        Twin = new TForm1(&Owner);

        Program.setProgram(QStringLiteral(LP_PROJECT1_PATH));
        Program.setWorkingDirectory(Dir.path());
        Program.setProcessChannelMode(QProcess::ForwardedChannels);
        Program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        Program.start();
        ASSERT_TRUE(Program.waitForStarted(StartMs)) << Program.errorString().toStdString();

        // The window counts as up once it is shown and painted as the twin.
        const auto Mapped = [&] { return !(Window = FindWindows(QStringLiteral("Form1")).value(0)).isEmpty(); };
        ASSERT_TRUE(WaitUntil(Mapped, StartMs)) << "the main window never appeared";
        const TRun Geometry = Xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), Window});
        for (const QString& Line : Geometry.Out.split(QLatin1Char('\n'))) {
            if (Line.startsWith(QLatin1String("X=")))
                Origin.setX(Line.mid(2).toInt());
            if (Line.startsWith(QLatin1String("Y=")))
                Origin.setY(Line.mid(2).toInt());
        }
        MoveTo(QPoint(150, 340));
        ExpectShows(Twin->Handle()->rect(), "the window at start", StartMs);
    }

    void TearDown() override
    {
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(StartMs);
        }
    }

    // Polls with the event loop running; false once the deadline passes or the
    // program has gone.
    bool WaitUntil(const std::function<bool()>& Done, int Ms = StepMs)
    {
        QDeadlineTimer Deadline(Ms);
        for (;;) {
            if (Done())
                return true;
            if (Deadline.hasExpired() || Program.state() == QProcess::NotRunning)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
    }

    void ExpectAlive(const char* After)
    {
        EXPECT_EQ(Program.state(), QProcess::Running) << "the program ended after " << After << " (exit code "
                                                      << Program.exitCode() << ")";
    }

    // Where a control of the twin sits, in the form's client coordinates.
    QRect RectOf(const QWidget* W) const { return QRect(W->mapTo(Twin->Handle(), QPoint(0, 0)), W->size()); }
    QRect RectOf(const TControl* C) const { return RectOf(C->Handle()); }
    // The twin's control of that name; the form keeps no field for it.
    const TControl* Find(const char* Name) const
    {
        const auto* C = dynamic_cast<const TControl*>(Twin->FindComponent(QString::fromLatin1(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C ? C : Twin;
    }

    QImage Screen(const QRect& R) const
    {
        return Opaque(QGuiApplication::primaryScreen()->grabWindow(0, Origin.x() + R.x(), Origin.y() + R.y(),
                                                                   R.width(), R.height())
                          .toImage());
    }
    // Painted twice: a label that sizes itself while painting (the LED label)
    // shows its new size at the second paint, as on screen.
    QImage Expected(const QRect& R) const
    {
        Twin->Handle()->grab(R);
        QCoreApplication::processEvents();
        return Opaque(Twin->Handle()->grab(R).toImage());
    }

    // Covers what is meant to differ from the twin (a clock) in an image of R.
    QImage Blank(QImage Image, const QRect& R) const
    {
        QPainter P(&Image);
        for (const QRect& Out : Ignored)
            P.fillRect(Out.translated(-R.topLeft()), Qt::magenta);
        P.end();
        return Image;
    }

    bool Shows(const QRect& R) const { return Blank(Screen(R), R) == Blank(Expected(R), R); }

    // The screen shows R as the twin paints it, within the deadline. A
    // mismatch leaves both pictures beside the test for a look.
    void ExpectShows(const QRect& R, const std::string& What, int Ms = StepMs)
    {
        const QImage Want = Blank(Expected(R), R);
        QImage Got;
        if (WaitUntil([&] { return (Got = Blank(Screen(R), R)) == Want; }, Ms))
            return;
        int Differ = 0;
        for (int Y = 0; Y < std::min(Got.height(), Want.height()); ++Y)
            for (int X = 0; X < std::min(Got.width(), Want.width()); ++X)
                Differ += Got.pixel(X, Y) != Want.pixel(X, Y);
        static const QRegularExpression Unsafe(QStringLiteral("[^A-Za-z0-9]+"));
        const QString Stem = QStringLiteral("e2e-") + QString::fromStdString(What).replace(Unsafe, QStringLiteral("-"));
        Got.save(Stem + QStringLiteral("-screen.png"));
        Want.save(Stem + QStringLiteral("-expected.png"));
        ADD_FAILURE() << What << ": the screen does not show what was expected (" << Differ
                      << " pixels differ; see " << Stem.toStdString() << "-*.png)";
    }

    void SaveScreen(const QString& What) const
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("e2e-whole-screen-") + What +
                                                              QStringLiteral(".png"));
    }

    QPoint OnScreen(const QPoint& P) const { return Origin + P; }

    // A click, then the pointer rests on an empty spot so that no hover
    // effect stays on what was clicked.
    void ClickAt(const QPoint& FormPoint)
    {
        const QPoint P = OnScreen(FormPoint);
        const QPoint Rest = OnScreen(QPoint(150, 340));
        const TRun R = Xdo({QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y()),
                            QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                            QString::number(Rest.x()), QString::number(Rest.y())});
        EXPECT_EQ(R.Code, 0);
    }
    void MoveTo(const QPoint& FormPoint)
    {
        const QPoint P = OnScreen(FormPoint);
        EXPECT_EQ(Xdo({QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y())}).Code, 0);
    }
    void Click(const TControl* C) { ClickAt(RectOf(C).center()); }
    // A check box or radio button takes clicks on its mark and text only.
    void ClickMark(const QWidget* W) { ClickAt(RectOf(W).topLeft() + QPoint(6, W->height() / 2)); }
    void ClickMark(const TControl* C) { ClickMark(C->Handle()); }
    void ClickItem(const TRadioGroup* G, int Index) { ClickMark(G->Buttons(Index)); }
    void ClickCell(const TColorGrid* G, int Index)
    {
        const QRect R = RectOf(G);
        ClickAt(R.topLeft() + QPoint(Index * R.width() / 16 + R.width() / 32, R.height() / 2));
    }
    void Type(const QString& Text)
    {
        EXPECT_EQ(Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), Text}).Code, 0);
    }
    // Keys: xdotool key names, separated by spaces, pressed in turn.
    void Key(const QString& Keys)
    {
        EXPECT_EQ(Xdo(QStringList{QStringLiteral("key")} + Keys.split(QLatin1Char(' '))).Code, 0);
    }

    void ShowPage(int Index)
    {
        const TRect Tab = Twin->PageControl1->TabRect(Index);
        ClickAt(RectOf(Twin->PageControl1).topLeft() + QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2));
        Twin->PageControl1->SetActivePageIndex(Index);
        // The tabs (their rows reorder) and the demo group of the page.
        const TRect Display = Twin->PageControl1->DisplayRect();
        ExpectShows(QRect(0, 0, Twin->PageControl1->Width(), Display.Top + 65),
                    "page " + std::to_string(Index + 1));
        ExpectAlive("a tab click");
    }

    // The windows of this program called Name that are shown.
    QStringList FindWindows(const QString& Name)
    {
        const TRun Found = Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(Program.processId()), QStringLiteral("--name"),
                                QLatin1Char('^') + Name + QLatin1Char('$')});
        return Found.Code == 0 ? Found.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }
    // A dialog counts as up once it has the keyboard, so no key typed for it
    // goes elsewhere.
    QString WaitForWindow(const QString& Name)
    {
        QString Id;
        const bool Up = WaitUntil([&] {
            Id = Xdo({QStringLiteral("getwindowfocus")}).Out.trimmed();
            return FindWindows(Name).contains(Id);
        });
        if (!Up)
            SaveScreen(Name);
        EXPECT_TRUE(Up) << Name.toStdString() << " never showed with the keyboard";
        return Up ? Id : QString();
    }
    // Gone is unmapped or destroyed: Qt may keep a closed dialog's window.
    bool Gone(const QString& Id)
    {
        QProcess Info;
        Info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id});
        Info.waitForFinished();
        return Info.exitCode() != 0 || !Info.readAllStandardOutput().contains("IsViewable");
    }

    // A dialog that has just taken the keyboard can still lose the first keys
    // while the program makes it its active window, so a key that shows no
    // effect is pressed again. Done tells whether it did its work.
    void PressUntil(const QString& Keys, const std::function<bool()>& Done, const QString& What)
    {
        QDeadlineTimer Deadline(StepMs);
        bool Worked = false;
        while (!Worked && !Deadline.hasExpired() && Program.state() == QProcess::Running) {
            Key(Keys);
            Worked = WaitUntil(Done, 3000);
        }
        if (!Worked)
            SaveScreen(What);
        EXPECT_TRUE(Worked) << What.toStdString() << ": " << Keys.toStdString() << " had no effect";
    }
    // A closed dialog's window can stay viewable a while in the sanitizer
    // build; there the part of Within it covered, shown as the twin paints it
    // again, is what says it has gone.
    void CloseDialogWith(const QString& Keys, const QString& Id, const QString& Name, const QRect& Within)
    {
        QRect Covered;
        const TRun Geometry = Xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), Id});
        QMap<QString, int> G;
        for (const QString& Line : Geometry.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            G[Line.section(QLatin1Char('='), 0, 0)] = Line.section(QLatin1Char('='), 1).toInt();
        Covered = QRect(G.value(QStringLiteral("X")), G.value(QStringLiteral("Y")), G.value(QStringLiteral("WIDTH")),
                        G.value(QStringLiteral("HEIGHT")))
                      .translated(-Origin)
                      .intersected(Within);
        ASSERT_FALSE(Covered.isEmpty()) << "the dialog is expected over the window";
        PressUntil(Keys, [&] { return Gone(Id) || Shows(Covered); }, Name);
    }

    // One user action and what the page shows after it: Act drives the
    // program, Expect puts the twin in the state the action should give.
    struct TStep {
        std::string What;
        std::function<void()> Act;
        std::function<void()> Expect;
    };
    void Run(const std::vector<TStep>& Steps, const QRect& Shown)
    {
        for (const TStep& S : Steps) {
            SCOPED_TRACE(S.What);
            S.Act();
            S.Expect();
            ExpectShows(Shown, S.What);
            ExpectAlive(S.What.c_str());
            if (HasFatalFailure() || Program.state() != QProcess::Running)
                return;
        }
    }

    QTemporaryDir Dir;
    TComponent Owner{nullptr};
    TForm1* Twin = nullptr;
    QProcess Program;
    QString Window;
    QPoint Origin;
    QVector<QRect> Ignored;
};

// ------------------------------------------------------------------- pages

TEST_F(DemoWindow, BevelLabelPage)
{
    ShowPage(0);
    TForm1& T = *Twin;
    TBevelLabel& L = *T.BevelLabel1;
    const QRect Demo = RectOf(Find("GroupBox1"));
    Run({
            {"bevel raised", [&] { ClickItem(T.RadioGroup3, 1); }, [&] { L.SetBevelStyle(blRaised); }},
            {"aligned left", [&] { ClickItem(T.RadioGroup2, 0); }, [&] { L.SetAlignment(taLeftJustify); }},
            {"aligned right", [&] { ClickItem(T.RadioGroup2, 1); }, [&] { L.SetAlignment(taRightJustify); }},
            {"style lowered", [&] { ClickItem(T.RadioGroup1, 1); }, [&] { L.SetStyle3D(leLowered); }},
            {"style raised", [&] { ClickItem(T.RadioGroup1, 2); }, [&] { L.SetStyle3D(leRaised); }},
            {"spacing up", [&] { ClickAt(RectOf(T.UpDown1).topLeft() + QPoint(7, 4)); }, [&] { L.SetSpacing(5); }},
            {"disabled", [&] { ClickMark(T.CheckBox1); }, [&] { L.SetEnabled(false); }},
            {"enabled", [&] { ClickMark(T.CheckBox1); }, [&] { L.SetEnabled(true); }},
            {"red text", [&] { ClickCell(T.ColorGrid2, 9); }, [&] { L.Font().SetColor(clRed); }},
            {"typed", [&] { Click(T.Edit7); Type(QStringLiteral("Hx")); }, [&] { L.SetCaption(QStringLiteral("Hx")); }},
            {"backspace", [&] { Key(QStringLiteral("BackSpace")); }, [&] { L.SetCaption(QStringLiteral("H")); }},
            {"pasted",
             [&] {
                 QGuiApplication::clipboard()->setText(QStringLiteral("ello"));
                 Key(QStringLiteral("ctrl+v"));
             },
             [&] { L.SetCaption(QStringLiteral("Hello")); }},
        },
        Demo);
    EXPECT_GT(CountColour(Screen(RectOf(&L)), Qt::red), 20) << "the caption is drawn in the chosen colour";
    // The up-down's box shows the new spacing.
    T.Edit1->SetText(QStringLiteral("5"));
    Key(QStringLiteral("Tab"));
    ExpectShows(RectOf(T.Edit1), "spacing box");
}

TEST_F(DemoWindow, ThreeDLabelPage)
{
    ShowPage(1);
    TForm1& T = *Twin;
    TLabel3D& L = *T.Label3D1;
    Run({
            {"lowered", [&] { ClickItem(T.RadioGroup4, 1); }, [&] { L.SetStyle3D(eLowered); }},
            {"raised", [&] { ClickItem(T.RadioGroup4, 2); }, [&] { L.SetStyle3D(eRaised); }},
            {"navy", [&] { ClickCell(T.ColorGrid1, 4); }, [&] { L.Font().SetColor(clNavy); }},
            {"disabled", [&] { ClickMark(T.CheckBox2); }, [&] { L.SetEnabled(false); }},
            {"enabled", [&] { ClickMark(T.CheckBox2); }, [&] { L.SetEnabled(true); }},
            {"typed", [&] { Click(T.Edit8); Type(QStringLiteral("Depth 3")); },
             [&] { L.SetCaption(QStringLiteral("Depth 3")); }},
            {"emptied",
             [&] {
                 Key(QStringLiteral("BackSpace"));
                 Key(QStringLiteral("ctrl+a"));
                 Key(QStringLiteral("BackSpace"));
             },
             [&] { L.SetCaption(QString()); }},
        },
        RectOf(Find("GroupBox2")));
}

TEST_F(DemoWindow, LinkLabelPage)
{
    ShowPage(2);
    TForm1& T = *Twin;
    TLinkLabel& L = *T.LinkLabel1;
    Run({
            {"disabled", [&] { ClickMark(T.CheckBox3); }, [&] { L.SetEnabled(false); }},
            {"enabled", [&] { ClickMark(T.CheckBox3); }, [&] { L.SetEnabled(true); }},
            {"caption on leaving the box",
             [&] {
                 Click(T.Edit2);
                 Type(QStringLiteral("Our site"));
                 Key(QStringLiteral("Tab"));
             },
             [&] { L.SetCaption(QStringLiteral("Our site")); }},
            {"an empty box leaves the caption",
             [&] {
                 Click(T.Edit2);
                 Key(QStringLiteral("ctrl+a"));
                 Key(QStringLiteral("BackSpace"));
                 Key(QStringLiteral("Tab"));
             },
             [] {}},
            {"click action none", [&] { ClickItem(T.RadioGroup5, 0); }, [] {}},
        },
        RectOf(Find("GroupBox3")));

    // The focus colour shows while the pointer is over the link.
    ClickCell(T.ColorGrid3, 9);
    const QRect Link = RectOf(&L);
    const QImage Before = Screen(Link);
    EXPECT_EQ(CountColour(Before, Qt::red), 0);
    MoveTo(Link.topLeft() + QPoint(5, Link.height() / 2));
    EXPECT_TRUE(WaitUntil([&] { return CountColour(Screen(Link), Qt::red) > 20; })) << "hover shows the focus colour";
    MoveTo(QPoint(150, 340));
    ExpectShows(RectOf(Find("GroupBox3")), "pointer left the link");
    ExpectAlive("hovering the link");

    // The combo box: its list, and the first item picked with the keyboard.
    QComboBox* Combo = T.ComboBox1->ComboBox();
    const QRect Box = RectOf(Combo);
    const QImage Closed = Screen(Box.adjusted(0, Box.height(), 0, Box.height() * 4));
    ClickAt(QPoint(Box.right() - 6, Box.center().y()));
    EXPECT_TRUE(WaitUntil([&] { return Screen(Box.adjusted(0, Box.height(), 0, Box.height() * 4)) != Closed; }))
        << "the list opened";
    Key(QStringLiteral("Home"));
    Key(QStringLiteral("Return"));
    Key(QStringLiteral("Tab"));
    T.ComboBox1->SetItemIndex(0);
    // The field only: the arrow keeps the look of the press that opened the
    // list until the pointer comes back.
    ExpectShows(Box.adjusted(0, 0, -24, 0), "first show command");
    ExpectAlive("the combo box");
}

TEST_F(DemoWindow, GradientLabelPage)
{
    ShowPage(3);
    TForm1& T = *Twin;
    TGradientLabel& L = *T.GradientLabel1;
    Run({
            {"start colour", [&] { ClickCell(T.ColorGrid4, 12); }, [&] { L.Gradient().SetStartColor(clBlue); }},
            {"end colour", [&] { ClickCell(T.ColorGrid5, 11); }, [&] { L.Gradient().SetEndColor(clYellow); }},
            {"shadow on", [&] { ClickMark(T.CheckBox4); }, [&] { L.SetShadow(true); }},
            {"shadow colour", [&] { ClickCell(T.ColorGrid6, 9); }, [&] { L.ShadowProps().SetShadowColor(clRed); }},
            {"offset up", [&] { ClickAt(RectOf(T.UpDown2).topLeft() + QPoint(7, 4)); },
             [&] { L.ShadowProps().SetOffset(2); }},
            {"up left", [&] { ClickItem(T.RadioGroup6, 0); }, [&] { L.ShadowProps().SetDirection(sdUpLeft); }},
            {"typed", [&] { Click(T.Edit9); Type(QStringLiteral("Dawn")); },
             [&] { L.SetCaption(QStringLiteral("Dawn")); }},
            // Nobody's accelerators: the caption, which follows the box, stays.
            {"Alt with letters", [&] { Key(QStringLiteral("alt+x alt+c alt+f")); }, [] {}},
            {"pasted",
             [&] {
                 QGuiApplication::clipboard()->setText(QStringLiteral(" & dusk"));
                 Key(QStringLiteral("ctrl+v"));
             },
             [&] { L.SetCaption(QStringLiteral("Dawn & dusk")); }},
        },
        RectOf(Find("GroupBox7")));
    const QImage Shown = Screen(RectOf(&L));
    EXPECT_GT(CountColour(Shown, Qt::red), 0) << "the shadow in its colour";
}

TEST_F(DemoWindow, FileNameDateTimeAndLedPage)
{
    TForm1& T = *Twin;
    // Both labels show the time they were made at, seconds apart.
    Ignored = {RectOf(T.DateTimeLabel1)};
    ShowPage(4);
    const QRect Demo = RectOf(Find("GroupBox11"));
    const QString Chosen = QDir(Dir.path()).canonicalPath() + QStringLiteral("/notes.txt");
    Run({
            {"typing into the file box is dropped",
             [&] {
                 Click(T.Edit6);
                 Type(QStringLiteral("typed"));
                 Key(QStringLiteral("Tab"));
             },
             [] {}},
            {"digits for the LED", [&] { Click(T.Edit5); Type(QStringLiteral("1a2-3")); },
             [&] { T.LedLabel1->SetValue(123); }},
            {"backspace", [&] { Key(QStringLiteral("BackSpace")); }, [&] { T.LedLabel1->SetValue(12); }},
            // Ctrl+V reaches the key filter as a character like any other,
            // and the filter lets digits and Backspace through only.
            {"no paste past the digit filter",
             [&] {
                 QGuiApplication::clipboard()->setText(QStringLiteral("45"));
                 Key(QStringLiteral("ctrl+v"));
             },
             [] {}},
        },
        Demo.adjusted(0, 0, 0, 0));
    ExpectShows(RectOf(T.Edit6), "the file box stayed empty");

    // The open dialog: a file chosen by name, then a cancelled choice.
    Click(T.SpeedButton1);
    QString Dialog = WaitForWindow(QStringLiteral("Open"));
    ASSERT_FALSE(Dialog.isEmpty());
    // Pasted in one keystroke over whatever the box holds, so that a repeat
    // after lost keys gives the same name: the box's completion list pops up
    // after a typed letter and, in a slow build, takes the letters after it.
    QGuiApplication::clipboard()->setText(QStringLiteral("notes.txt"));
    T.FileNameLabel1->SetFileName(Chosen);
    CloseDialogWith(QStringLiteral("ctrl+a ctrl+v Return"), Dialog, QStringLiteral("Open"), Demo);
    ExpectShows(RectOf(T.FileNameLabel1), "the chosen file");
    ExpectAlive("choosing a file");

    Click(T.SpeedButton1);
    Dialog = WaitForWindow(QStringLiteral("Open"));
    ASSERT_FALSE(Dialog.isEmpty());
    CloseDialogWith(QStringLiteral("Escape"), Dialog, QStringLiteral("Open"), Demo);
    ExpectShows(RectOf(T.FileNameLabel1), "the file after a cancel");
    ExpectAlive("cancelling the dialog");

    // From the keyboard: the file name box opens the dialog as a drop-down
    // opens its list.
    Click(T.Edit6);
    for (const char* Keys : {"alt+Down", "F4"}) {
        SCOPED_TRACE(Keys);
        Key(QString::fromLatin1(Keys));
        Dialog = WaitForWindow(QStringLiteral("Open"));
        ASSERT_FALSE(Dialog.isEmpty());
        CloseDialogWith(QStringLiteral("Escape"), Dialog, QStringLiteral("Open"), Demo);
        ExpectAlive("the dialog from the keyboard");
    }

    // The date-time label starts ticking.
    const QRect Clock = RectOf(T.DateTimeLabel1);
    const QImage Still = Screen(Clock);
    ClickMark(T.CheckBox5);
    EXPECT_TRUE(WaitUntil([&] { return Screen(Clock) != Still; })) << "the clock shows a new time";
    ExpectAlive("starting the clock");

    // A number past the LED's range is refused with a message.
    // The box holds "12"; Backspace is the one editing key its filter lets
    // through.
    Click(T.Edit5);
    Key(QStringLiteral("End"));
    Key(QStringLiteral("BackSpace"));
    Key(QStringLiteral("BackSpace"));
    Type(QStringLiteral("2147483648"));
    const QString Message = WaitForWindow(QStringLiteral("Project1"));
    ASSERT_FALSE(Message.isEmpty());
    // The twin as the window should be under the box; the box with the
    // keyboard has its blinking cursor left out.
    T.LedLabel1->SetValue(214748364);
    T.Edit6->SetText(Chosen);
    T.CheckBox5->SetChecked(true);
    Ignored.push_back(RectOf(T.Edit5));
    CloseDialogWith(QStringLiteral("Return"), Message, QStringLiteral("Project1"), Twin->Handle()->rect());
    ExpectShows(RectOf(T.LedLabel1), "the LED keeps the last number it took");
    ExpectAlive("the refused number");
}

TEST_F(DemoWindow, VersionLabelPage)
{
    ShowPage(5);
    TForm1& T = *Twin;
    TVersionLabel& L = *T.VersionLabel1;
    Run({
            {"file version", [&] { ClickItem(T.RadioGroup8, 3); }, [&] { L.SetVersionType(vtFileVersion); }},
            {"no title", [&] { ClickMark(T.CheckBox7); }, [&] { L.SetShowTitle(false); }},
            {"product name", [&] { ClickItem(T.RadioGroup8, 9); }, [&] { L.SetVersionType(vtProductName); }},
            {"title again", [&] { ClickMark(T.CheckBox7); }, [&] { L.SetShowTitle(true); }},
        },
        RectOf(Find("GroupBox13")));
}

TEST_F(DemoWindow, SystemInfoLabelPage)
{
    ShowPage(6);
    TForm1& T = *Twin;
    TSysInfoLabel& L = *T.SysInfoLabel1;
    // Values that do not move while the test runs.
    Run({
            {"vendor", [&] { ClickItem(T.RadioGroup7, 16); }, [&] { L.SetVeiwSysInfo(svCPUVendorIdentifier); }},
            {"no title", [&] { ClickMark(T.CheckBox6); }, [&] { L.SetShowTitle(false); }},
            {"total memory", [&] { ClickItem(T.RadioGroup7, 0); }, [&] { L.SetVeiwSysInfo(svTotalPhysicalMemory); }},
        },
        RectOf(Find("GroupBox14")));
}

// ---------------------------------------------------------------- keyboard

class DemoKeyboard : public DemoWindow {
protected:
    // Where a stop shows the focus: the active tab for the page control, the
    // control itself for the others.
    QRect FocusRect(const char* Name) const
    {
        if (QByteArray(Name) == "PageControl1") {
            const TRect Tab = Twin->PageControl1->TabRect(Twin->PageControl1->ActivePageIndex());
            return ToQtRect(Tab).translated(RectOf(Twin->PageControl1).topLeft());
        }
        return RectOf(Find(Name));
    }

    // The part of the window that changed between two pictures of it.
    static QRect Changed(const QImage& A, const QImage& B)
    {
        QRect R;
        for (int Y = 0; Y < std::min(A.height(), B.height()); ++Y)
            for (int X = 0; X < std::min(A.width(), B.width()); ++X)
                if (A.pixel(X, Y) != B.pixel(X, Y))
                    R |= QRect(X, Y, 1, 1);
        return R;
    }

    // One key that moves the focus from one stop to the next: the window
    // changes where the next stop shows its focus, and nowhere but there and
    // where the focus left.
    void ExpectFocusMoves(const QString& Keys, const char* From, const char* To)
    {
        const QRect Window = Twin->Handle()->rect();
        const QRect Allowed = FocusRect(From).adjusted(-2, -2, 2, 2) | FocusRect(To).adjusted(-2, -2, 2, 2);
        const QImage Before = Screen(Window);
        Key(Keys);
        QRect Seen;
        const bool Moved = WaitUntil([&] {
            Seen = Changed(Before, Screen(Window));
            return Seen.intersects(FocusRect(To)) && Allowed.contains(Seen);
        });
        EXPECT_TRUE(Moved) << Keys.toStdString() << " from " << From << " did not move the focus to " << To
                           << " alone (changed: " << Seen.x() << "," << Seen.y() << " " << Seen.width() << "x"
                           << Seen.height() << ")";
        if (!Moved)
            SaveScreen(QStringLiteral("focus-") + QString::fromLatin1(To));
    }

    // A click on the page's tab: the page shows and the page control has the
    // focus, from where the chain starts.
    void ClickTab(int Index)
    {
        const TRect Tab = Twin->PageControl1->TabRect(Index);
        ClickAt(RectOf(Twin->PageControl1).topLeft() + QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2));
        Twin->PageControl1->SetActivePageIndex(Index);
        // The date-time label shows the second it was made at, in the
        // program as in the twin.
        const QVector<QRect> Before = Ignored;
        if (Twin->DateTimeLabel1->Parent()->Parent() == Twin->PageControl1->Pages(Index))
            Ignored.push_back(RectOf(Twin->DateTimeLabel1));
        ExpectShows(RectOf(Twin->PageControl1->Pages(Index)), "page " + std::to_string(Index + 1) + " by a click");
        Ignored = Before;
    }
};

TEST_F(DemoKeyboard, TabAndShiftTabWalkEveryPageInTheStoredTabOrder)
{
    // Keyboard use first, so that the focus shows from here on.
    Key(QStringLiteral("Tab"));
    for (const TPageChain& P : PageChains) {
        SCOPED_TRACE("page " + std::to_string(P.Page + 1));
        ClickTab(P.Page);
        const size_t N = P.Chain.size();
        for (size_t I = 0; I < N; ++I)
            ExpectFocusMoves(QStringLiteral("Tab"), P.Chain[I].c_str(), P.Chain[(I + 1) % N].c_str());
        for (size_t I = N; I > 0; --I)
            ExpectFocusMoves(QStringLiteral("shift+Tab"), P.Chain[I % N].c_str(), P.Chain[I - 1].c_str());
        ExpectAlive("walking the chain");
        if (HasFailure())
            return;
    }
}

TEST_F(DemoKeyboard, ATabClickedAndSpacePressedLeavesTheProgramRunning)
{
    for (int Page = 0; Page < 7; ++Page) {
        // The date-time label shows the second it was made at.
        Ignored.clear();
        if (Page == 4)
            Ignored.push_back(RectOf(Twin->DateTimeLabel1));
        ShowPage(Page);
        Key(QStringLiteral("space"));
        ExpectShows(RectOf(Twin->PageControl1->Pages(Page)), "space on page " + std::to_string(Page + 1));
        ExpectAlive("a Space after a tab click");
    }
    Ignored.clear();
    // Ctrl+Tab and Ctrl+Shift+Tab from inside a page, round the pages.
    ShowPage(6);
    Click(Twin->CheckBox6);
    Twin->CheckBox6->SetChecked(false);
    Key(QStringLiteral("ctrl+Tab"));
    Twin->PageControl1->SetActivePageIndex(0);
    ExpectShows(RectOf(Twin->PageControl1->Pages(0)), "the first page after the last");
    Key(QStringLiteral("ctrl+shift+Tab"));
    Twin->PageControl1->SetActivePageIndex(6);
    ExpectShows(RectOf(Find("GroupBox14")), "the last page again");
}

TEST_F(DemoKeyboard, RadioGroupsAndColourGridsChangeByKeyboard)
{
    TForm1& T = *Twin;
    // The page, how many Tabs from the page control, the key, the control it
    // changes and the option or cell it then has. The twin gets the same
    // change as a click makes it, its handler included, so the page's label
    // must show what the handler makes of it.
    struct TChange {
        int Page;
        int Tabs;
        const char* Key;
        TWinControl* Control;
        int Index;
    };
    const TChange Changes[] = {
        {0, 1, "Down", T.RadioGroup1, 1},
        {0, 2, "Down", T.RadioGroup2, 0},  // round from the last option
        {0, 3, "Down", T.RadioGroup3, 1},
        {0, 6, "Right", T.ColorGrid2, 1},
        {1, 1, "Up", T.RadioGroup4, 2},  // round from the first option
        {1, 3, "End", T.ColorGrid1, 15},
        {2, 4, "Right", T.ColorGrid3, 1},
        {2, 5, "Down", T.RadioGroup5, 2},
        {3, 1, "Right", T.ColorGrid4, 1},
        {3, 2, "End", T.ColorGrid5, 15},
        {3, 3, "space", T.CheckBox4, 1},
        {3, 4, "Right", T.ColorGrid6, 1},
        {3, 6, "Right", T.RadioGroup6, 0},
        {5, 2, "Down", T.RadioGroup8, 1},
        {6, 2, "Up", T.RadioGroup7, 16},
    };
    for (const TChange& C : Changes) {
        const std::string What =
            "page " + std::to_string(C.Page + 1) + ", " + C.Control->Name().toStdString() + ", " + C.Key;
        SCOPED_TRACE(What);
        ClickTab(C.Page);
        for (int I = 0; I < C.Tabs; ++I)
            Key(QStringLiteral("Tab"));
        Key(QString::fromLatin1(C.Key));
        if (auto* Group = dynamic_cast<TRadioGroup*>(C.Control)) {
            Group->SetItemIndex(C.Index);
            Group->Click();
        } else if (auto* Grid = dynamic_cast<TColorGrid*>(C.Control)) {
            Grid->SetForegroundIndex(C.Index);
            Grid->Click();
        } else if (auto* Box = dynamic_cast<TCheckBox*>(C.Control)) {
            Box->SetChecked(C.Index != 0);
        }
        // The whole page but the control, whose focus frame the twin never
        // shows; the next click on the tab shows the control as changed.
        Ignored = {RectOf(C.Control)};
        ExpectShows(RectOf(T.PageControl1->Pages(C.Page)), What);
        Ignored.clear();
        ExpectAlive(What.c_str());
        if (HasFailure())
            return;
    }
}

// A label's accelerator typed while an edit box has the keyboard: the focus
// goes to the label's FocusControl and the edit box gets no letter. A small
// form of this process, on the same X server, with real key events.
TEST(Accelerators, AltAndTheLetterFromInsideAnEditBoxMovesTheFocus)
{
    RegisterDemoClasses();
    TComponent Owner(nullptr);
    auto* Form = new TAccelForm(&Owner);
    Form->Show();
    auto* Edit1 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit1")));
    auto* Edit2 = dynamic_cast<TEdit*>(Form->FindComponent(QStringLiteral("Edit2")));
    ASSERT_TRUE(Edit1 && Edit2);
    auto Until = [](const std::function<bool()>& Done) { return WaitFor(Done, StepMs); };
    ASSERT_TRUE(Until([&] { return Form->Handle()->isVisible() && Form->Handle()->windowHandle()->isExposed(); }));
    const QPoint In = Edit1->Handle()->mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(Xdo({QStringLiteral("mousemove"), QString::number(In.x()), QString::number(In.y()),
                   QStringLiteral("click"), QStringLiteral("1")})
                  .Code,
              0);
    ASSERT_TRUE(Until([&] { return Edit1->Focused(); })) << "a click gives the edit box the keyboard";
    EXPECT_EQ(Xdo({QStringLiteral("type"), QStringLiteral("n")}).Code, 0);
    EXPECT_TRUE(Until([&] { return Edit1->Text() == QStringLiteral("n"); })) << "a plain letter is text";
    EXPECT_EQ(Xdo({QStringLiteral("key"), QStringLiteral("alt+n")}).Code, 0);
    EXPECT_TRUE(Until([&] { return Edit2->Focused(); })) << "Alt+N moved the focus to the label's control";
    EXPECT_EQ(Edit1->Text(), QStringLiteral("n"));
    EXPECT_EQ(Edit2->Text(), QString());
}

TEST_F(DemoWindow, EnterOnTheFocusedCloseButtonEndsTheProgram)
{
    // The button comes right after the page's last edit box in the chain.
    Click(Twin->Edit9);
    Key(QStringLiteral("Return"));
    EXPECT_FALSE(WaitUntil([&] { return Program.state() == QProcess::NotRunning; }, 500))
        << "Enter in an edit box pressed Close, which is no default button";
    Key(QStringLiteral("Tab"));
    Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitUntil([&] { return Program.state() == QProcess::NotRunning; }) ||
                Program.state() == QProcess::NotRunning)
        << "Enter did not press Close";
    EXPECT_EQ(Program.exitCode(), 0);
}

TEST_F(DemoWindow, CloseButtonEndsTheProgram)
{
    Click(Twin->Button1);
    EXPECT_TRUE(WaitUntil([&] { return Program.state() == QProcess::NotRunning; }) ||
                Program.state() == QProcess::NotRunning);
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    for (const char* Tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty()) {
            std::printf("%s is not installed: the end-to-end test is skipped (scripts/setup installs it)\n", Tool);
            return SkipExitCode;
        }
    }
    TXServer Server;
    QString Error;
    if (!Server.Start(Error)) {
        std::fprintf(stderr, "%s\n", qPrintable(Error));
        return 1;
    }
    qputenv("DISPLAY", Server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The twin is painted by the same code as the program's window, with the
    // same application object.
    TApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
