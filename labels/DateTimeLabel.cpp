// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "DateTimeLabel.h"

#include "ControlTables.h"
#include "TimePatterns.h"
#include "TypInfo.h"

#include <QTimer>

namespace lp {

// ------------------------------------------------------- time and patterns

namespace {

// Composes a caption from the current date and time and repaints it, once a second while a timer
// runs. The timer's tick and TClock's setters both end in TDateTimeLabel::UpdateText, which reads
// the time source, the regional locale and the clock's settings. The installed source and locale
// are shared by the whole process, so replacing either shows in a label only at its next
// UpdateText. The ClassInfo tables publish the properties through the same setters that code
// calls.
class TSystemClock : public TTimeSource {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

// Returned by reference so that SetTimeSource can assign through it. The pointer is
// unsynchronised: install and read it on one thread.
const TTimeSource*& InstalledTimeSource()
{
    static const TTimeSource* Source = nullptr;
    return Source;
}

std::optional<QLocale>& InstalledLocale()
{
    static std::optional<QLocale> Locale;
    return Locale;
}

}  // namespace

void SetTimeSource(const TTimeSource* Source) { InstalledTimeSource() = Source; }

// The installed pointer is looked up at each call, so a replaced source takes effect at the next
// call; a kept reference still names the old one.
const TTimeSource& TimeSource()
{
    static const TSystemClock System;
    const TTimeSource* Source = InstalledTimeSource();
    return Source ? *Source : System;
}

void SetRegionalLocale(const std::optional<QLocale>& Locale) { InstalledLocale() = Locale; }

QLocale RegionalLocale() { return InstalledLocale().value_or(QLocale::system()); }

// A value other than fdFull gives the short form.
QString DatePattern(TFormatDate Format)
{
    const QLocale Locale = RegionalLocale();
    return Locale.dateFormat(Format == fdFull ? QLocale::LongFormat : QLocale::ShortFormat);
}

QString TimePattern(TFormatTime Format)
{
    const QLocale Locale = RegionalLocale();
    if (Format == ftFull)
        return LongTimePattern(Locale.timeFormat(QLocale::LongFormat));
    return ShortTimePattern(Locale.timeFormat(QLocale::ShortFormat));
}

// ------------------------------------------------------------------- clock

TClock::TClock(TDateTimeLabel* ALabel) : FLabel(ALabel) {}

void TClock::SetShowDate(bool Value)
{
    if (Value == FShowDate)
        return;
    // Stored before Changed, because UpdateText reads the setting back through the label's clock.
    FShowDate = Value;
    Changed();
}

void TClock::SetShowTime(bool Value)
{
    if (Value == FShowTime)
        return;
    FShowTime = Value;
    Changed();
}

void TClock::SetFormatDate(TFormatDate Value)
{
    if (Value == FFormatDate)
        return;
    FFormatDate = Value;
    Changed();
}

void TClock::SetFormatTime(TFormatTime Value)
{
    if (Value == FFormatTime)
        return;
    FFormatTime = Value;
    Changed();
}

void TClock::Changed()
{
    if (FLabel)
        FLabel->UpdateText();
}

void TClock::Assign(const TPersistent* Source)
{
    const auto* Other = dynamic_cast<const TClock*>(Source);
    // The cast gives null for a null Source as well as for another class; the base class handles
    // both.
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    // Clocks differing in ShowDate and FormatTime recompose the label twice, with the new date
    // choice but the old time form in between; equal clocks, or a clock assigned to itself, do
    // nothing.
    SetShowDate(Other->FShowDate);
    SetShowTime(Other->FShowTime);
    SetFormatDate(Other->FFormatDate);
    SetFormatTime(Other->FFormatTime);
}

// ------------------------------------------------------------------- label

TDateTimeLabel::TDateTimeLabel(TComponent* AOwner)
    : TCustomLabel(AOwner), FClock(std::make_unique<TClock>(this)), FTimer(std::make_unique<QTimer>())
{
    SetWordWrap(false);
    SetAutoSize(true);
    SetShowAccelChar(false);
    FTimer->setInterval(1000);
    // Qualified: TControl declares a private member of the same name.
    FTick = QObject::connect(FTimer.get(), &QTimer::timeout, [this] { lp::SafeCall([this] { UpdateText(); }); });
    // Needs FClock, and comes after the auto-size setting so that the first caption is already
    // sized by it.
    UpdateText();
}

TDateTimeLabel::~TDateTimeLabel()
{
    FTimer->stop();
    // The connection has no receiver object to end it, and its lambda holds this, so it is cut by
    // hand. The clock goes last because a tick reads it.
    QObject::disconnect(FTick);
    FTimer.reset();
    FClock.reset();
}

void TDateTimeLabel::SetActive(bool Value)
{
    if (Value == FActive)
        return;
    FActive = Value;
    if (Value)
        FTimer->start();
    else
        FTimer->stop();
}

void TDateTimeLabel::UpdateText()
{
    const QLocale Locale = RegionalLocale();
    // Read once for both parts: two readings around midnight could pair the old date with
    // 00:00:00.
    const QDateTime Now = TimeSource().Now();
    const QString DateText = Locale.toString(Now.date(), DatePattern(FClock->FormatDate()));
    const QString TimeText = Locale.toString(Now.time(), TimePattern(FClock->FormatTime()));
    if (FClock->ShowDate() && FClock->ShowTime())
        FLabelText = DateText + QLatin1Char(' ') + TimeText;
    else if (FClock->ShowDate())
        FLabelText = DateText;
    else if (FClock->ShowTime())
        FLabelText = TimeText;
    else
        FLabelText.clear();
    // FLabelText is already set here, so a GetLabelText call made while the caption changes gets
    // the new text.
    SetCaption(FLabelText);
    // Also when the caption did not change: the tick always repaints.
    Refresh();
}

// Gives the composed text, not the caption: a caption set elsewhere does not alter it.
QString TDateTimeLabel::GetLabelText() const { return FLabelText; }

// --------------------------------------------------------------- published

const TEnumInfo FormatDateInfo{"TFormatDate", {"fdShort", "fdFull"}};
// Names stand in the order of the enum's values: ftShort is 0, ftFull is 1.
const TEnumInfo FormatTimeInfo{"TFormatTime", {"ftShort", "ftFull"}};

const TClassInfo& TClock::ClassInfo()
{
    using P = Published<TClock>;
    // The declared defaults repeat TClock's field initialisers, and the two must change together.
    static const TClassInfo Info{
        QStringLiteral("TClock"),
        nullptr,
        {
            P::Bool("ShowDate", &TClock::ShowDate, &TClock::SetShowDate, true),
            P::Bool("ShowTime", &TClock::ShowTime, &TClock::SetShowTime, true),
            P::Enum<TFormatDate>("FormatDate", &TClock::FormatDate, &TClock::SetFormatDate, FormatDateInfo, fdShort),
            P::Enum<TFormatTime>("FormatTime", &TClock::FormatTime, &TClock::SetFormatTime, FormatTimeInfo, ftFull),
        },
        nullptr,
    };
    return Info;
}

namespace {

// The label does not publish ParentFont, but forms stored by earlier
// versions hold "ParentFont = False": it is read still, and never written.
TPropInfo ParentFontReadOnly()
{
    TPropInfo Info = ControlProps::ParentFont();
    Info.Stored = [](const TObject&) { return false; };
    return Info;
}

// With ParentFont never stored, a stored font is what says the label's font
// is its own: reading a part of it makes it so, even a part that has the
// value the font holds already, as when the label's font is its parent's in
// every part.
TPropInfo FontOwnOnceRead()
{
    TPropInfo Info = ControlProps::Font();
    Info.Object = [](TObject& Object) -> TPersistent* {
        auto& Label = static_cast<TDateTimeLabel&>(Object);
        // Only while a form is being read; at other times, fetching the font leaves ParentFont as
        // it is.
        if (Label.IsReading())
            Label.SetParentFont(false);
        return &Label.Font();
    };
    return Info;
}

}  // namespace

const TClassInfo& TDateTimeLabel::ClassInfo()
{
    using P = Published<TDateTimeLabel>;
    static const TClassInfo Info{
        QStringLiteral("TDateTimeLabel"),
        &TCustomLabel::ClassInfo(),
        {
            P::Str("About", &TDateTimeLabel::About, &TDateTimeLabel::SetAbout),
            // No declared default: always stored.
            P::Bool("Active", &TDateTimeLabel::Active, &TDateTimeLabel::SetActive, std::nullopt),
            LabelProps::Alignment(),
            LabelProps::Transparent(),
            FontOwnOnceRead(),
            ParentFontReadOnly(),
            P::Object<TClock>("Clock", &TDateTimeLabel::Clock),
        },
        [](TComponent* Owner) -> TComponent* { return new TDateTimeLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
