// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "FileNameLabel.h"

#include "Accessibility.h"
#include "DrawText.h"
#include "TypInfo.h"

#include <algorithm>
#include <vector>

namespace lp {

namespace {

QString Ellipsis(QChar Separator) { return QStringLiteral("...") + Separator; }

struct TPathParts {
    QString Drive;
    QString Folder;
    QString Name;
};

TPathParts SplitPath(const QString& Path, QChar Separator)
{
    const bool Windows = Separator == QLatin1Char('\\');
    int End = static_cast<int>(Path.lastIndexOf(Separator));
    if (Windows)
        End = std::max(End, static_cast<int>(Path.lastIndexOf(QLatin1Char(':'))));
    TPathParts Parts{QString(), Path.left(End + 1), Path.mid(End + 1)};
    if (Windows && Parts.Folder.size() >= 2 && Parts.Folder.at(1) == QLatin1Char(':')) {
        Parts.Drive = Parts.Folder.left(2);
        Parts.Folder.remove(0, 2);
    }
    return Parts;
}

}  // namespace

QString VisibleFileName(const QString& Name)
{
    // A file name on Linux may hold any character but "/" and NUL; a line
    // break would start a second line the label has no room for.
    QString Shown = Name;
    for (QChar& C : Shown) {
        const char16_t Code = C.unicode();
        if (Code < 0x20)
            C = QChar(char16_t(0x2400 + Code));  // the Control Pictures block
        else if (Code == 0x7F)
            C = QChar(char16_t(0x2421));
        else if (Code >= 0x80 && Code < 0xA0)
            C = QChar(char16_t(0xFFFD));  // C1 controls have no pictures
    }
    return Shown;
}

void DropFirstFolder(QString& Folder, QChar Separator)
{
    if (Folder == QString(Separator)) {
        Folder.clear();
        return;
    }
    const bool Rooted = Folder.startsWith(Separator);
    if (Rooted)
        Folder.remove(0, 1);
    if (Folder.startsWith(QLatin1Char('.')))
        Folder.remove(0, 4);
    const auto Next = Folder.indexOf(Separator);
    if (Next < 0) {
        Folder.clear();
    } else {
        // Cut and put back at the front only: the string keeps its buffer
        // and the rest of the path is not copied, so dropping every folder
        // of a long path costs time in proportion to its length.
        Folder.remove(0, Next + 1);
        Folder.prepend(Separator);
        Folder.prepend(QLatin1String("..."));
    }
    if (Rooted)
        Folder.prepend(Separator);
}

namespace {

bool CanShorten(const TPathParts& Parts) { return !Parts.Folder.isEmpty() || !Parts.Drive.isEmpty(); }

// The next text to try after Parts.
void Shorten(TPathParts& Parts, QChar Separator)
{
    if (Parts.Folder == Separator + Ellipsis(Separator)) {
        Parts.Drive.clear();
        Parts.Folder = Ellipsis(Separator);
    } else if (Parts.Folder.isEmpty()) {
        Parts.Drive.clear();
    } else {
        DropFirstFolder(Parts.Folder, Separator);
    }
}

QString Joined(const TPathParts& Parts) { return Parts.Drive + Parts.Folder + Parts.Name; }

// Texts tried one by one before bisecting: a path that fits after a drop or
// two, the usual case, costs no more measurements than walking would.
constexpr qsizetype WalkedTails = 6;

}  // namespace

QString FitFileName(const QString& Path, const TTextMeasure& Width, int MaxWidth, QChar Separator)
{
    TPathParts Parts = SplitPath(Path, Separator);
    // Only the width decides: a network path grows at its first pass.
    if (!CanShorten(Parts) || Width(Path) <= MaxWidth)
        return Path;
    Shorten(Parts, Separator);

    // After the first pass the folder part is "...\" (after a leading
    // separator if the path had one) and a tail of the folders, and each
    // pass drops the tail's first folder. Every text from here on only
    // loses characters, so none is wider than the one before it, and the
    // first that fits is found by searching the tails (a few in turn, then a
    // gallop and a bisection) with a logarithmic number of measurements:
    // measuring each tail in turn would measure the whole remaining path
    // once per folder.
    const QString Head = Parts.Folder.startsWith(Separator) ? Separator + Ellipsis(Separator) : Ellipsis(Separator);
    if (Parts.Folder.startsWith(Head)) {
        const QString Tails = Parts.Folder.mid(Head.size());
        // Where each tail starts: the whole, then after each separator.
        std::vector<qsizetype> Starts{0};
        for (qsizetype I = 0; I < Tails.size(); ++I) {
            if (Tails.at(I) == Separator)
                Starts.push_back(I + 1);
        }
        const auto Candidate = [&](qsizetype Tail) {
            QString Text = Parts.Drive + Head;
            Text += QStringView(Tails).mid(Starts[static_cast<size_t>(Tail)]);
            return Text + Parts.Name;
        };
        const auto Fits = [&](qsizetype Tail) { return Width(Candidate(Tail)) <= MaxWidth; };
        const auto Count = static_cast<qsizetype>(Starts.size());
        qsizetype First = 0;
        while (First < std::min(Count, WalkedTails) && !Fits(First))
            ++First;
        if (First == WalkedTails && First < Count && !Fits(Count - 1)) {
            First = Count;  // not even the shortest tail fits
        } else if (First == WalkedTails && First < Count) {
            // Galloping back from the shortest tail, then bisecting: the
            // texts measured are the short ones near the text that fits,
            // which on a narrow label is far down the path.
            qsizetype Fitting = Count - 1;
            qsizetype Step = 1;
            while (Fitting - Step >= First && Fits(Fitting - Step)) {
                Fitting -= Step;
                Step *= 2;
            }
            First = std::max(First, Fitting - Step + 1);  // too wide below it
            while (First < Fitting) {
                const qsizetype Middle = First + (Fitting - First) / 2;
                if (Fits(Middle))
                    Fitting = Middle;
                else
                    First = Middle + 1;
            }
        }
        if (First < Count)
            return Candidate(First);
        // Then the drive and the periods go, a few passes at most.
        Parts.Folder = Head + Tails.mid(Starts.back());
        Shorten(Parts, Separator);
    }

    QString Result = Joined(Parts);
    while (CanShorten(Parts) && Width(Result) > MaxWidth) {
        Shorten(Parts, Separator);
        Result = Joined(Parts);
    }
    return Result;
}

TFileNameLabel::TFileNameLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
    SetWordWrap(false);
    SetAutoSize(false);
    SetShowAccelChar(false);
}

void TFileNameLabel::SetFileName(const QString& Value)
{
    if (Value == FFileName)
        return;
    FFileName = Value;
    Invalidate();
    AccessibleNameChanged(*this);
}

QString TFileNameLabel::ShownFileName(const TCanvas& Canvas) const
{
    const qreal PixelRatio = Canvas.Image() ? Canvas.Image()->devicePixelRatio() : 1;
    if (FLastFit.FileName != FFileName || FLastFit.Width != Width() || !(FLastFit.Font == Canvas.Font().Handle())
        || FLastFit.PixelRatio != PixelRatio) {
        FLastFit = {FFileName, Width(), Canvas.Font().Handle(), PixelRatio,
                    FitFileName(VisibleFileName(FFileName), [&Canvas](const QString& S) { return Canvas.TextWidth(S); }, Width(),
                                QLatin1Char('/'))};
    }
    return FLastFit.Text;
}

QString TFileNameLabel::AccessibleName() const
{
    // An empty label would read as nothing at all.
    if (FFileName.isEmpty())
        return QStringLiteral("No file name");
    // Only measured with: the canvas keeps its font and target.
    return ShownFileName(const_cast<TFileNameLabel*>(this)->Canvas());
}

void TFileNameLabel::Paint()
{
    TCanvas& C = Canvas();
    TRect R = ClientRect();
    if (!Transparent() && HasFace()) {
        C.Brush().Color = FaceColor();
        C.Brush().Style = TBrushStyle::bsSolid;
        C.FillRect(R);
    }
    C.Brush().Style = TBrushStyle::bsClear;
    const QString Text = ShownFileName(C);
    // No ellipsis or single-line flags: what is still too wide is clipped.
    DrawText(C, Text, R, AlignmentFlag(Alignment()) | DT_NOPREFIX);
}

const TClassInfo& TFileNameLabel::ClassInfo()
{
    using P = Published<TFileNameLabel>;
    static const TClassInfo Info{
        QStringLiteral("TFileNameLabel"),
        &TCustomLabel::ClassInfo(),
        {
            P::Str("About", &TFileNameLabel::About, &TFileNameLabel::SetAbout),
            LabelProps::Alignment(),
            LabelProps::Transparent(),
            P::Str("FileName", &TFileNameLabel::FileName, &TFileNameLabel::SetFileName),
        },
        [](TComponent* Owner) -> TComponent* { return new TFileNameLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
