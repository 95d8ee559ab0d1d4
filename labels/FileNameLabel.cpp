#include "FileNameLabel.h"

#include <algorithm>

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

QString FitFileName(const QString& Path, const TTextMeasure& Width, int MaxWidth, QChar Separator)
{
    TPathParts Parts = SplitPath(Path, Separator);
    const QString RootedEllipsis = Separator + Ellipsis(Separator);
    QString Result = Path;
    // Only the width decides: a network path grows at its first pass.
    while ((!Parts.Folder.isEmpty() || !Parts.Drive.isEmpty()) && Width(Result) > MaxWidth) {
        if (Parts.Folder == RootedEllipsis) {
            Parts.Drive.clear();
            Parts.Folder = Ellipsis(Separator);
        } else if (Parts.Folder.isEmpty()) {
            Parts.Drive.clear();
        } else {
            DropFirstFolder(Parts.Folder, Separator);
        }
        Result = Parts.Drive + Parts.Folder + Parts.Name;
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
                    FitFileName(FFileName, [&Canvas](const QString& S) { return Canvas.TextWidth(S); }, Width(),
                                QLatin1Char('/'))};
    }
    return FLastFit.Text;
}

QString TFileNameLabel::AccessibleName() const
{
    // Only measured with: the canvas keeps its font and target.
    return ShownFileName(const_cast<TFileNameLabel*>(this)->Canvas());
}

void TFileNameLabel::Paint()
{
    TCanvas& C = Canvas();
    TRect R = ClientRect();
    if (!Transparent()) {
        C.Brush().Color = Color();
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
