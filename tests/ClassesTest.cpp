// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lp;

namespace {

using Log = std::vector<std::string>;

// Runs Action and returns the message of the E it raises; a missing
// exception fails the test, and a different type escapes to gtest.
template <class E, class F>
std::string MessageOf(F&& Action)
{
    // The handler takes E by reference and so accepts its descendants too, which lets a test name
    // the general error class.
    try {
        Action();
    } catch (const E& Error) {
        return Error.Message().toStdString();
    }
    // Reached only when Action returned normally. ADD_FAILURE marks the test as failed but does
    // not leave it, so an empty text is returned and the caller's comparison still runs.
    ADD_FAILURE() << "no exception raised";
    return {};
}

// ------------------------------------------------------------- exceptions

TEST(ExceptionTest, WhatCarriesTheMessageAsUtf8)
{
    // The umlaut, the sharp s and the dash take more than one byte each in UTF-8, so a conversion
    // through another encoding would give different bytes.
    const QString Text = QStringLiteral("Gr\u00fc\u00dfe \u2013 %1").arg(42);
    const EConvertError Error(Text);
    EXPECT_EQ(Error.Message(), Text);
    EXPECT_EQ(std::string(Error.what()), Text.toUtf8().toStdString());
    EXPECT_EQ(Error.ClassName(), QStringLiteral("EConvertError"));
}

// EAbort must be catchable by its own type and through Exception, where ClassName still has to
// give the real class.
TEST(ExceptionTest, AbortRaisesTheSilentException)
{
    EXPECT_THROW(Abort(), EAbort);
    // The message loop recognises it through the common base.
    try {
        // Were this call to return quietly, the try block would pass; the EXPECT_THROW above is
        // what rules that out.
        Abort();
    } catch (const Exception& Error) {
        EXPECT_EQ(Error.ClassName(), QStringLiteral("EAbort"));
    }
}

// ------------------------------------------------------------ conversions

struct StrToIntCase {
    // Expected counts only when Valid is true; the refused rows carry a 0 that is not read.
    const char* Text;
    bool Valid;
    int32_t Expected;
};

// Accepted text is optional spaces or tabs, one optional sign, then decimal digits, or "$" or "0x"
// with hex digits, and nothing after them. The sign comes before the prefix, so "-$10" is -16 and
// "$-10" is refused. Leading zeros stay decimal: "007" is 7. Hex does not wrap into negative
// numbers: "$80000000" is 2147483648, one too many, while "-$80000000" is exactly INT32_MIN.
const StrToIntCase StrToIntCases[] = {
    {"0", true, 0},
    {"123", true, 123},
    {"+7", true, 7},
    {"-7", true, -7},
    {"007", true, 7},
    {"  42", true, 42},
    {"\t -5", true, -5},
    {"2147483647", true, INT32_MAX},
    {"-2147483648", true, INT32_MIN},
    {"$FF", true, 255},
    {"$ff", true, 255},
    {"0x1A", true, 26},
    {"0X1a", true, 26},
    {"-$10", true, -16},
    {"+0x10", true, 16},
    {"$7FFFFFFF", true, INT32_MAX},
    {"-$80000000", true, INT32_MIN},
    // Invalid text.
    {"", false, 0},
    {"   ", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"12 ", false, 0},
    {"12a", false, 0},
    {"1.5", false, 0},
    {"- 5", false, 0},
    {"+-5", false, 0},
    {"$-10", false, 0},
    {"$G", false, 0},
    {"0x0x1", false, 0},
    {"\n5", false, 0},
    {"1e3", false, 0},
    // Out of range, including far beyond 64 bits.
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"21474836470", false, 0},
    {"99999999999999999999999999", false, 0},
    {"$80000000", false, 0},
    {"$FFFFFFFFFFFFFFFFFF", false, 0},
};

TEST(ConversionTest, StrToIntAcceptsAndRejects)
{
    for (const StrToIntCase& Case : StrToIntCases) {
        SCOPED_TRACE(Case.Text);
        const QString Text = QString::fromUtf8(Case.Text);
        if (Case.Valid) {
            EXPECT_EQ(StrToInt(Text), Case.Expected);
        } else {
            // The message quotes the text unchanged, blanks included: "12 " must give "'12 ' is
            // not a valid integer value".
            EXPECT_EQ(MessageOf<EConvertError>([&] { StrToInt(Text); }),
                      "'" + std::string(Case.Text) + "' is not a valid integer value");
        }
    }
}

// Both ends of the 32-bit range must survive the way out and back.
TEST(ConversionTest, IntToStrRoundTripsThroughStrToInt)
{
    const int32_t Values[] = {0, 1, -1, 1000, INT32_MAX, INT32_MIN};
    for (int32_t Value : Values)
        EXPECT_EQ(StrToInt(IntToStr(Value)), Value);
    // IntToStr has to take 64-bit values. This one is beyond StrToInt's range, so it is compared
    // with its text instead.
    EXPECT_EQ(IntToStr(INT64_MIN), QStringLiteral("-9223372036854775808"));
}

// One row stands for Number * Numerator / Denominator.
struct MulDivCase {
    int32_t Number, Numerator, Denominator, Expected;
};

// The product is formed in full and the quotient rounded to nearest, halves away from zero: -7 * 1
// / 2 is -3.5 and gives -4, while 15 * 127 / 16 is about 119.06 and gives 119. The result -1
// reports a zero divisor or a quotient outside 32 bits, so a caller cannot tell it from a true -1.
// The largest product here, INT32_MIN squared, is 2^62 and fits 64 bits.
const MulDivCase MulDivCases[] = {
    {1, 100, 8, 13},                    // 12.5 rounds up
    {1, -255, 2, -128},                 // -127.5 rounds away from zero
    {15, 127, 16, 119},
    {5, 5, 0, -1},                      // zero divisor
    {-7, 1, 2, -4},
    {7, 1, -2, -4},
    {-7, -1, 2, 4},
    {-7, 1, -2, 4},
    {0, 5, 3, 0},
    {0, 5, -3, 0},
    {1, 1, 3, 0},                       // a third rounds to zero
    {-1, 1, 3, 0},
    {100000, 100000, 100000, 100000},   // product exceeds 32 bits
    {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
    {INT32_MIN, 1, 1, INT32_MIN},
    {INT32_MIN, 1, INT32_MIN, 1},
    {INT32_MAX, INT32_MAX, 1, -1},      // overflow
    {INT32_MIN, 1, -1, -1},             // 2^31 does not fit
    {INT32_MIN, INT32_MIN, 1, -1},
    {INT32_MIN, INT32_MIN, -1, -1},
    {INT32_MIN, -1, 1, -1},
};

TEST(ConversionTest, MulDivRoundsAndReportsOverflow)
{
    for (const MulDivCase& Case : MulDivCases) {
        // The rows have no names, so a failure is labelled with the expression itself.
        SCOPED_TRACE(::testing::Message() << Case.Number << " * " << Case.Numerator << " / "
                                          << Case.Denominator);
        EXPECT_EQ(MulDiv(Case.Number, Case.Numerator, Case.Denominator), Case.Expected);
    }
}

// ------------------------------------------------------------- persistent

// A persistent class that knows how to write itself into a string list,
// which a string list does not know about: the fallback of Assign must hand
// the work to the source.
class TPair : public TPersistent {
public:
    QString ClassName() const override { return QStringLiteral("TPair"); }
    QString First, Second;

protected:
    // Called on the source when the target does not know its class. For a string list it fills in
    // the two lines. Any other target goes on to the base, which raises the error; without that
    // call a mismatched Assign would quietly do nothing.
    void AssignTo(TPersistent* Dest) const override
    {
        if (auto* List = dynamic_cast<TStringList*>(Dest)) {
            List->SetLines({First, Second});
            return;
        }
        TPersistent::AssignTo(Dest);
    }
};

// Calls Assign through the base pointer and compares the whole message, which puts the source's
// class first and the target's second.
TEST(AssignTest, MismatchedClassesRaiseNamingSourceThenTarget)
{
    TComponent Component(nullptr);
    TStringList List;
    TPersistent Plain;
    TPair Pair;

    struct Case {
        TPersistent* Target;
        const TPersistent* Source;
        const char* Message;
    };
    // A null source is named "nil". Assigning a plain TPersistent to itself fails as well, since
    // that class has no contents it knows how to copy.
    const Case Cases[] = {
        {&List, &Component, "Cannot assign a TComponent to a TStringList"},
        {&List, nullptr, "Cannot assign a nil to a TStringList"},
        {&List, &Plain, "Cannot assign a TPersistent to a TStringList"},
        {&Component, &List, "Cannot assign a TStringList to a TComponent"},
        {&Component, nullptr, "Cannot assign a nil to a TComponent"},
        {&Plain, &Plain, "Cannot assign a TPersistent to a TPersistent"},
        {&Pair, &List, "Cannot assign a TStringList to a TPair"},
        // TPair only knows string lists; anything else still names both.
        {&Component, &Pair, "Cannot assign a TPair to a TComponent"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Message);
        EXPECT_EQ(MessageOf<EConvertError>([&] { C.Target->Assign(C.Source); }), C.Message);
    }
}

TEST(AssignTest, UnknownSourceGetsToWriteItselfIntoTheTarget)
{
    TPair Pair;
    Pair.First = QStringLiteral("left");
    Pair.Second = QStringLiteral("right");
    TStringList List;
    // The line already present must be gone afterwards, which shows that the pair's lines replace
    // the contents and are not appended.
    List.Add(QStringLiteral("old"));
    List.Assign(&Pair);
    EXPECT_EQ(List.Lines(), QStringList({QStringLiteral("left"), QStringLiteral("right")}));
}

// ------------------------------------------------------------- string list

QStringList Lines(std::initializer_list<const char*> Items)
{
    // Lets expected lists be written as plain literals; the order of the items is kept.
    QStringList Result;
    for (const char* Item : Items)
        Result << QString::fromUtf8(Item);
    return Result;
}

// Describes one action on a list that starts as "a", "b": how many change events it may fire and
// which lines it must leave.
struct ChangeCase {
    const char* Name;
    std::function<void(TStringList&)> Action;
    int Events;
    QStringList After;
};

// Pins the number of events as well as the contents, because a handler may do costly or repeated
// work on each one.
TEST(StringListTest, EachOperationFiresTheExpectedChangeEvents)
{
    // The sources are filled before the table is built, and the lambdas refer to them, so they
    // have to live as long as the table does.
    TStringList Other;
    Other.SetLines(Lines({"x", "y", "z"}));
    TStringList Empty;
    TStringList Same;
    Same.SetLines(Lines({"a", "b"}));

    // An operation reports once however many lines it touches. Assign reports even when the source
    // is equal, empty or the list itself, whereas clearing a list that is already empty reports
    // nothing.
    const ChangeCase Cases[] = {
        {"Add", [](TStringList& L) { EXPECT_EQ(L.Add(QStringLiteral("c")), 2); }, 1,
         Lines({"a", "b", "c"})},
        {"Insert at end", [](TStringList& L) { L.Insert(2, QStringLiteral("c")); }, 1,
         Lines({"a", "b", "c"})},
        {"Insert at front", [](TStringList& L) { L.Insert(0, QStringLiteral("c")); }, 1,
         Lines({"c", "a", "b"})},
        {"Delete", [](TStringList& L) { L.Delete(0); }, 1, Lines({"b"})},
        {"SetStrings", [](TStringList& L) { L.SetStrings(1, QStringLiteral("B")); }, 1,
         Lines({"a", "B"})},
        {"SetLines", [](TStringList& L) { L.SetLines(Lines({"q"})); }, 1, Lines({"q"})},
        {"Clear", [](TStringList& L) { L.Clear(); }, 1, {}},
        {"Clear twice", [](TStringList& L) { L.Clear(); L.Clear(); }, 1, {}},
        {"Assign", [&](TStringList& L) { L.Assign(&Other); }, 1, Lines({"x", "y", "z"})},
        {"Assign empty", [&](TStringList& L) { L.Assign(&Empty); }, 1, {}},
        {"Assign equal", [&](TStringList& L) { L.Assign(&Same); }, 1, Lines({"a", "b"})},
        {"Assign self", [](TStringList& L) { L.Assign(&L); }, 1, Lines({"a", "b"})},
        {"Bulk update",
         [](TStringList& L) {
             // The lines go a b, a b c, b c, d b c. The three changes stay silent, and EndUpdate
             // fires the single event.
             L.BeginUpdate();
             L.Add(QStringLiteral("c"));
             L.Delete(0);
             L.Insert(0, QStringLiteral("d"));
             L.EndUpdate();
         },
         1, Lines({"d", "b", "c"})},
        {"Nested update",
         [&](TStringList& L) {
             // The inner EndUpdate must not fire, because the outer update is still open; the
             // Assign after it stays silent too. Only the last EndUpdate reports.
             L.BeginUpdate();
             L.BeginUpdate();
             L.Add(QStringLiteral("c"));
             L.EndUpdate();
             L.Assign(&Other);
             L.EndUpdate();
         },
         1, Lines({"x", "y", "z"})},
        {"Empty update",
         [](TStringList& L) {
             // A finished update reports once even if no line was changed in between.
             L.BeginUpdate();
             L.EndUpdate();
         },
         1, Lines({"a", "b"})},
        {"Unmatched EndUpdate then Add",
         [](TStringList& L) {
             // An EndUpdate without a BeginUpdate fires nothing and must not upset the nesting, so
             // the Add that follows still reports as usual.
             L.EndUpdate();
             L.Add(QStringLiteral("c"));
         },
         1, Lines({"a", "b", "c"})},
        {"Read only",
         [](TStringList& L) {
             (void)L.Strings(0);
             (void)L.IndexOf(QStringLiteral("b"));
         },
         0, Lines({"a", "b"})},
    };

    for (const ChangeCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TStringList List;
        // Filled before the handler is attached, so this change is not counted.
        List.SetLines(Lines({"a", "b"}));
        int Events = 0;
        TObject* Sender = nullptr;
        List.SetOnChange([&](TObject* S) {
            ++Events;
            Sender = S;
        });
        Case.Action(List);
        EXPECT_EQ(Events, Case.Events);
        EXPECT_EQ(List.Lines(), Case.After);
        // Sender stays null when no event came, so it is checked only where one is due.
        if (Case.Events > 0) {
            EXPECT_EQ(Sender, &List);
        }
    }
}

// The handler copies the lines at the moment of the event. Assign fires just once, as the table
// above requires, so Seen is what that one event saw; an event between emptying and filling would
// leave it without the new lines.
TEST(StringListTest, AssignFiresOnlyAfterTheLinesAreInPlace)
{
    TStringList Source;
    Source.SetLines(Lines({"one", "two"}));
    TStringList List;
    QStringList Seen;
    List.SetOnChange([&](TObject*) { Seen = List.Lines(); });
    List.Assign(&Source);
    EXPECT_EQ(Seen, Lines({"one", "two"}));
}

// The handler changes the list while the list is still reporting. An operation that went on
// changing lines after its event would wipe out or mix up what the handler had just added.
TEST(StringListTest, HandlerMayRefillTheListItWasCalledFor)
{
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Empty;
        int Events;
    };
    TStringList EmptySource;
    const Case Cases[] = {
        // The emptying event plus one per line the handler adds.
        {"Clear", [](TStringList& L) { L.Clear(); }, 3},
        {"Delete last", [](TStringList& L) { L.Delete(0); }, 3},
        {"Assign empty", [&](TStringList& L) { L.Assign(&EmptySource); }, 3},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TStringList List;
        List.Add(QStringLiteral("only"));
        int Events = 0;
        List.SetOnChange([&](TObject*) {
            ++Events;
            // Keeps the handler from calling itself without end. Clear fires event 1 at count 0;
            // adding the first default fires event 2 at count 1, adding the second fires event 3
            // at count 2, and neither of those adds anything.
            if (List.Count() == 0) {
                List.Add(QStringLiteral("default 1"));
                List.Add(QStringLiteral("default 2"));
            }
        });
        C.Empty(List);
        EXPECT_EQ(List.Lines(), Lines({"default 1", "default 2"}));
        EXPECT_EQ(Events, C.Events);
    }
}

TEST(StringListTest, HandlerMayDetachItself)
{
    TStringList List;
    int Events = 0;
    auto Token = std::make_shared<int>(7);
    // Token is captured by value and so lives inside the handler object. Replacing the handler
    // from within must not destroy that object before the call has returned.
    List.SetOnChange([&, Token](TObject*) {
        List.SetOnChange(nullptr);
        // The capture must still be alive after the handler replaced itself.
        Events += *Token;
    });
    List.Add(QStringLiteral("a"));
    List.Add(QStringLiteral("b"));
    // The first Add contributes 7 and the second finds no handler; 14 would mean that the detached
    // one was still being called.
    EXPECT_EQ(Events, 7);
}

TEST(StringListTest, BadIndexRaisesWithTheIndex)
{
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Action;
        const char* Message;
    };
    // Reading, replacing and deleting accept 0 to Count - 1, while Insert also accepts Count,
    // which appends. With two lines Insert(3) is therefore the first bad index at the upper end.
    const Case Cases[] = {
        {"Strings(-1)", [](TStringList& L) { (void)L.Strings(-1); }, "List index out of bounds (-1)"},
        {"Strings(2)", [](TStringList& L) { (void)L.Strings(2); }, "List index out of bounds (2)"},
        {"SetStrings(2)", [](TStringList& L) { L.SetStrings(2, QString()); },
         "List index out of bounds (2)"},
        {"Delete(5)", [](TStringList& L) { L.Delete(5); }, "List index out of bounds (5)"},
        {"Delete(-3)", [](TStringList& L) { L.Delete(-3); }, "List index out of bounds (-3)"},
        {"Insert(3)", [](TStringList& L) { L.Insert(3, QString()); },
         "List index out of bounds (3)"},
        {"Insert(-1)", [](TStringList& L) { L.Insert(-1, QString()); },
         "List index out of bounds (-1)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TStringList List;
        List.SetLines(Lines({"a", "b"}));
        int Events = 0;
        List.SetOnChange([&](TObject*) { ++Events; });
        EXPECT_EQ(MessageOf<EStringListError>([&] { C.Action(List); }), C.Message);
        // A refused call leaves the lines as they were and fires no event, so the index has to be
        // checked before anything is touched.
        EXPECT_EQ(List.Lines(), Lines({"a", "b"}));
        EXPECT_EQ(Events, 0);
    }
    // Callers that only know the general list error still catch it.
    TStringList List;
    EXPECT_THROW((void)List.Strings(0), EListError);
}

// -------------------------------------------------------------- components

// Records its destruction and clears a reference to another component when
// told that component goes, the way a label drops its focus control.
class TProbe : public TComponent {
public:
    // The log is kept by reference, so it must exist until the last probe using it has been
    // destroyed.
    TProbe(TComponent* AOwner, const char* AName, Log& ALog) : TComponent(AOwner), FLog(ALog)
    {
        SetName(QString::fromUtf8(AName));
    }
    // Runs before the TComponent destructor frees the owned components, which is why an owner's
    // line comes before those of its components in the log.
    ~TProbe() override { FLog.push_back("~" + Name().toStdString()); }

    // Remembers Target and asks for notice of its end only when CrossOwner is set. Components of
    // the same owner hear of each other through that owner and need no request.
    void Watch(TComponent* Target, bool CrossOwner)
    {
        Ref = Target;
        FWatched = Target;
        // The name is copied now because the notice comes late: the log shows the target's own
        // destructor line before the "lost" line.
        FRefName = Target->Name().toStdString();
        if (CrossOwner)
            FreeNotification(Target);
    }

    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        if (CallInherited)
            TComponent::Notification(AComponent, Operation);
        // No expected log contains this line, so a component that is notified about itself fails
        // whichever comparison is running.
        if (AComponent == this)
            FLog.push_back(Name().toStdString() + " told about itself");
        // Compared with the watched pointer rather than Ref so that a repeated
        // notification shows up in the log.
        if (Operation == TOperation::opRemove && AComponent == FWatched) {
            // Drops the reference, as a real holder has to, since the component is about to
            // disappear.
            Ref = nullptr;
            FLog.push_back(Name().toStdString() + " lost " + FRefName);
        }
    }

    TComponent* Ref = nullptr;
    // A descendant may forget the inherited call; the layer must stay safe.
    bool CallInherited = true;

private:
    Log& FLog;
    // Kept after the target has gone and used only for comparing addresses, so it must not be
    // followed then.
    TComponent* FWatched = nullptr;
    std::string FRefName;
};

// Records every notification it receives.
class TListener : public TComponent {
public:
    using TComponent::TComponent;
    struct Event {
        TComponent* Component;
        TOperation Operation;
    };
    // The stored pointers outlive the components they name. After a deletion only Operation may be
    // looked at.
    std::vector<Event> Events;
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        Events.push_back({AComponent, Operation});
    }
};

// Components are numbered in the order of their creation, and names are found without regard to
// case, so "LABEL1" finds Label1.
TEST(ComponentTest, OwnerListsItsComponentsAndFindsThemByName)
{
    TComponent Form(nullptr);
    auto* A = new TComponent(&Form);
    A->SetName(QStringLiteral("Label1"));
    auto* B = new TComponent(&Form);
    B->SetName(QStringLiteral("Edit1"));

    EXPECT_EQ(Form.ComponentCount(), 2);
    EXPECT_EQ(Form.Components(0), A);
    EXPECT_EQ(Form.Components(1), B);
    EXPECT_EQ(A->Owner(), &Form);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("LABEL1")), A);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("edit1")), B);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label2")), nullptr);
    // Names are not searched below the direct children.
    auto* Nested = new TComponent(A);
    Nested->SetName(QStringLiteral("Inner"));
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Inner")), nullptr);

    EXPECT_EQ(MessageOf<EListError>([&] { Form.Components(2); }), "List index out of bounds (2)");
    EXPECT_EQ(MessageOf<EListError>([&] { Form.Components(-1); }),
              "List index out of bounds (-1)");
}

// A name the reader would refuse is refused when it is set, so a form the
// writer stores always reads back.
TEST(ComponentTest, NamesAreCheckedWhenSet)
{
    TComponent Form(nullptr);
    auto* A = new TComponent(&Form);
    A->SetName(QStringLiteral("Label1"));
    auto* B = new TComponent(&Form);
    B->SetName(QStringLiteral("Edit1"));
    struct Case {
        const char* Name;
        const char* Message;  // nullptr: accepted
    };
    // Names may hold letters, digits and underscores and may not start with a digit. They must be
    // unique within one owner, ignoring case. "EDIT1" is accepted because only the other
    // components count, not the one being renamed, and an empty name is allowed.
    const Case Cases[] = {
        {"has space", "Component name 'has space' is not an identifier"},
        {"1st", "Component name '1st' is not an identifier"},
        {"a.b", "Component name 'a.b' is not an identifier"},
        {"Label1", "Component name 'Label1' is taken by another component of its owner"},
        {"LABEL1", "Component name 'LABEL1' is taken by another component of its owner"},
        {"EDIT1", nullptr},
        {"_Edit_2", nullptr},
        {"", nullptr},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The component keeps each accepted name for the next row, so the name to expect after a
        // refusal is read afresh here.
        const QString Before = B->Name();
        const QString Name = QString::fromUtf8(C.Name);
        if (C.Message) {
            EXPECT_EQ(MessageOf<EComponentError>([&] { B->SetName(Name); }), C.Message);
            EXPECT_EQ(B->Name(), Before) << "a refused name leaves the old one";
        } else {
            B->SetName(Name);
            EXPECT_EQ(B->Name(), Name);
        }
    }
    // Two unnamed components of one owner are fine, and names of other
    // owners do not count.
    B->SetName(QString());
    new TComponent(&Form);
    // Nested belongs to A and may even carry the name A has itself: only components of the same
    // owner are compared.
    auto* Nested = new TComponent(A);
    Nested->SetName(QStringLiteral("Label1"));
    EXPECT_EQ(Nested->Name(), QStringLiteral("Label1"));
}

// FindComponent answers from a name index kept in step with every change
// of a name or an owner.
TEST(ComponentTest, FindComponentFollowsRenamesMovesAndNamesTakenTwice)
{
    TComponent Form(nullptr);
    TComponent Other(nullptr);
    auto* A = new TComponent(&Form);
    A->SetName(QStringLiteral("Label1"));
    EXPECT_EQ(Form.FindComponent(QStringLiteral("LABEL1")), A);
    A->SetName(QStringLiteral("Label2"));
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label1")), nullptr);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("label2")), A);
    Other.InsertComponent(A);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label2")), nullptr);
    EXPECT_EQ(Other.FindComponent(QStringLiteral("Label2")), A);
    Form.InsertComponent(A);

    // A form read twice under one owner gives two components one name: the
    // earlier is found, and once it goes, the later.
    auto* B = new TComponent(&Form);
    B->SetComponentState(csReading, true);
    B->SetName(QStringLiteral("LABEL2"));
    B->SetComponentState(csReading, false);
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label2")), A);
    delete A;
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label2")), B);
    B->SetName(QString());
    EXPECT_EQ(Form.FindComponent(QStringLiteral("Label2")), nullptr);
}

// Each owner logs its own line and then frees its components from the newest to the oldest. The
// form therefore gives C, B, A, and A in turn gives A2, A1.
TEST(ComponentTest, DestructionFreesOwnedComponentsLastCreatedFirst)
{
    Log Events;
    auto* Form = new TProbe(nullptr, "Form", Events);
    auto* A = new TProbe(Form, "A", Events);
    new TProbe(A, "A1", Events);
    new TProbe(A, "A2", Events);
    new TProbe(Form, "B", Events);
    new TProbe(Form, "C", Events);
    delete Form;
    EXPECT_EQ(Events, (Log{"~Form", "~C", "~B", "~A", "~A2", "~A1"}));
}

TEST(ComponentTest, DeletingAComponentDetachesItFromItsOwner)
{
    TComponent Form(nullptr);
    auto* A = new TComponent(&Form);
    auto* B = new TComponent(&Form);
    // Must take A out of the form's list, or the form would free it a second time at the end of
    // the test. B then moves up to index 0.
    delete A;
    ASSERT_EQ(Form.ComponentCount(), 1);
    EXPECT_EQ(Form.Components(0), B);
}

TEST(ComponentTest, SiblingHearsThatAReferencedSiblingWent)
{
    struct Case {
        const char* Name;
        bool HolderFirst;  // the holder created before the component it refers to
        bool DeleteForm;   // otherwise the referenced component alone is deleted
        Log Expected;
    };
    const Case Cases[] = {
        {"delete target, holder older", true, false, {"~C", "B lost C"}},
        {"delete target, holder newer", false, false, {"~C", "B lost C"}},
        // Later components go first, so the older holder is still there to
        // hear about the target...
        {"delete form, holder older", true, true, {"~F", "~C", "B lost C", "~B"}},
        // ...while a newer holder is already gone and must not be called.
        {"delete form, holder newer", false, true, {"~F", "~B", "~C"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log Events;
        auto* Form = new TProbe(nullptr, "F", Events);
        TProbe* Holder = nullptr;
        TProbe* Target = nullptr;
        if (C.HolderFirst) {
            Holder = new TProbe(Form, "B", Events);
            Target = new TProbe(Form, "C", Events);
        } else {
            Target = new TProbe(Form, "C", Events);
            Holder = new TProbe(Form, "B", Events);
        }
        // A holder of a reference asks for free notification even of a
        // sibling: siblings are no longer all told of each removal, which
        // made a form's bookkeeping grow with the square of its size.
        Holder->Watch(Target, true);

        if (C.DeleteForm) {
            delete Form;
        } else {
            delete Target;
            EXPECT_EQ(Holder->Ref, nullptr);
            EXPECT_EQ(Form->ComponentCount(), 1);
            Events.push_back("--");
            delete Form;
            // The teardown after the marker is covered by the form cases.
            const auto Marker = std::find(Events.begin(), Events.end(), "--");
            Events.erase(Marker, Events.end());
        }
        EXPECT_EQ(Events, C.Expected);
    }
}

// The two probes have different owners, so news can pass between them only over the link made by
// FreeNotification, which both sides must take down correctly.
TEST(ComponentTest, FreeNotificationReachesAcrossOwners)
{
    struct Case {
        const char* Name;
        // The target's owner is passed as a reference to its unique_ptr, so a row can destroy the
        // owner itself.
        std::function<void(TProbe* Holder, std::unique_ptr<TComponent>& TargetOwner,
                           TProbe* Target)>
            Act;
        Log Expected;
    };
    const Case Cases[] = {
        {"target deleted",
         [](TProbe*, std::unique_ptr<TComponent>&, TProbe* Target) { delete Target; },
         {"~Y", "X lost Y"}},
        {"target's owner deleted",
         [](TProbe*, std::unique_ptr<TComponent>& TargetOwner, TProbe*) { TargetOwner.reset(); },
         {"~Y", "X lost Y"}},
        // The holder goes first: the target must not call back into it later.
        {"holder deleted first",
         [](TProbe* Holder, std::unique_ptr<TComponent>&, TProbe* Target) {
             // The holder's end must also remove it from the target's side of the link; otherwise
             // deleting the target would call into freed memory.
             delete Holder;
             delete Target;
         },
         {"~X", "~Y"}},
        // Without the inherited call nothing unlinks from the receiving
        // side, so the dying target must drop its back link itself or the
        // holder would later notify freed memory.
        {"holder skips the inherited notification",
         [](TProbe* Holder, std::unique_ptr<TComponent>&, TProbe* Target) {
             Holder->CallInherited = false;
             delete Target;
             delete Holder;
         },
         {"~Y", "X lost Y", "~X"}},
        {"link removed",
         [](TProbe* Holder, std::unique_ptr<TComponent>&, TProbe* Target) {
             // Once the link is withdrawn the holder hears nothing, and only the target's own line
             // is logged.
             Holder->RemoveFreeNotification(Target);
             delete Target;
         },
         {"~Y"}},
        // Asking twice must not notify twice.
        {"asked twice",
         [](TProbe* Holder, std::unique_ptr<TComponent>&, TProbe* Target) {
             // Watch has already asked once. The probe logs every repeat, so a link kept twice
             // would show a second "X lost Y".
             Holder->FreeNotification(Target);
             delete Target;
         },
         {"~Y", "X lost Y"}},
        // The link is symmetric: the target learns of the holder's end too.
        {"link from the other side",
         [](TProbe* Holder, std::unique_ptr<TComponent>&, TProbe* Target) {
             // Passing false makes no new request: the news travels over the link that the holder
             // set up.
             Target->Watch(Holder, false);
             delete Holder;
         },
         {"~X", "Y lost X"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log Events;
        auto HolderOwner = std::make_unique<TComponent>(nullptr);
        auto TargetOwner = std::make_unique<TComponent>(nullptr);
        auto* Holder = new TProbe(HolderOwner.get(), "X", Events);
        auto* Target = new TProbe(TargetOwner.get(), "Y", Events);
        Holder->Watch(Target, true);

        C.Act(Holder, TargetOwner, Target);
        // Whatever survived is torn down outside the recorded window.
        const Log Recorded = Events;
        // Probes that a row deleted have already left their owners, so each reset frees only what
        // is still alive, and resetting an empty pointer does nothing.
        TargetOwner.reset();
        HolderOwner.reset();
        EXPECT_EQ(Recorded, C.Expected);
    }
}

TEST(ComponentTest, NotificationsOfInsertAndRemoveReachOwnerAndSiblings)
{
    TListener Form(nullptr);
    auto* Sibling = new TListener(&Form);
    auto* Child = new TListener(&Form);

    ASSERT_EQ(Form.Events.size(), 2u);
    EXPECT_EQ(Form.Events[1].Component, Child);
    EXPECT_EQ(Form.Events[1].Operation, TOperation::opInsert);
    // A sibling that asked for nothing hears nothing: telling every sibling
    // of every insertion and removal made a form's bookkeeping grow with
    // the square of its size.
    EXPECT_TRUE(Sibling->Events.empty());
    EXPECT_TRUE(Child->Events.empty()) << "a component is not told about itself";

    Sibling->Events.clear();
    Form.Events.clear();
    delete Child;
    ASSERT_EQ(Form.Events.size(), 1u);
    EXPECT_EQ(Form.Events[0].Operation, TOperation::opRemove);
    EXPECT_TRUE(Sibling->Events.empty()) << "the same for a removal";
}

TEST(ComponentTest, InsertComponentMovesBetweenOwners)
{
    Log Events;
    auto* Old = new TListener(nullptr);
    TListener New(nullptr);
    auto* Moved = new TProbe(Old, "M", Events);

    // The move takes the component out of the old owner's list before it counts as the new
    // owner's, and each owner is told of its half.
    New.InsertComponent(Moved);
    EXPECT_EQ(Moved->Owner(), &New);
    EXPECT_EQ(Old->ComponentCount(), 0);
    ASSERT_EQ(New.ComponentCount(), 1);
    EXPECT_EQ(New.Components(0), Moved);
    ASSERT_FALSE(Old->Events.empty());
    EXPECT_EQ(Old->Events.back().Operation, TOperation::opRemove);
    ASSERT_FALSE(New.Events.empty());
    EXPECT_EQ(New.Events.back().Operation, TOperation::opInsert);

    // The old owner no longer frees it.
    delete Old;
    // An empty log means the moved probe has survived its former owner.
    EXPECT_TRUE(Events.empty());

    New.RemoveComponent(Moved);
    EXPECT_EQ(Moved->Owner(), nullptr);
    EXPECT_EQ(New.ComponentCount(), 0);
    // RemoveComponent leaves it without an owner, so the test has to free it itself.
    delete Moved;
    EXPECT_EQ(Events, Log{"~M"});
}

TEST(ComponentTest, StateFlags)
{
    bool SawDestroying = false;
    struct TWatcher : TComponent {
        using TComponent::TComponent;
        bool* Seen = nullptr;
        void Notification(TComponent* AComponent, TOperation Operation) override
        {
            TComponent::Notification(AComponent, Operation);
            if (Operation == TOperation::opRemove && Owner())
                *Seen = Owner()->IsDestroying();
        }
    };

    auto* Form = new TComponent(nullptr);
    Form->SetComponentState(csLoading, true);
    Form->SetComponentState(csReading, true);
    EXPECT_TRUE(Form->IsLoading());
    EXPECT_TRUE(Form->IsReading());
    Form->Loaded();
    EXPECT_FALSE(Form->IsLoading());
    EXPECT_TRUE(Form->IsReading()) << "Loaded clears only csLoading";
    Form->SetComponentState(csReading, false);
    EXPECT_EQ(Form->ComponentState(), 0u);

    // Siblings can tell a form teardown from a single removal. The watcher
    // asks to hear of its sibling: siblings are no longer all told of each
    // removal, which made a form's bookkeeping grow with the square of its
    // size.
    auto* Watcher = new TWatcher(Form);
    Watcher->Seen = &SawDestroying;
    Watcher->FreeNotification(new TComponent(Form));
    delete Form;
    EXPECT_TRUE(SawDestroying);
}

}  // namespace
