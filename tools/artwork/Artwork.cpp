// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Draws the pack's pictures: the palette bitmap of each label and the demo
// program's icon at the sizes desktops use, plus the icon as SVG. Run by
// scripts/artwork; its output is committed under resources/, so a build never
// depends on the fonts of the machine it runs on.
//
//   artwork RESOURCES-FOLDER
//
// Palette pictures are drawn pixel by pixel where that matters (lines, LED
// segments) with unsmoothed text, so they stay sharp at 1:1. The icon is
// drawn from the same shapes at each size, its edges put on whole pixels and
// its text hinted at that size, instead of scaling one bitmap.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Grey(128, 128, 128);
const QColor Face(212, 208, 200);
const QColor Teal(0, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Ink(32, 32, 32);

QFont PixelFont(int PixelSize, bool Bold)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    Font.setStyleStrategy(QFont::NoAntialias);
    Font.setHintingPreference(QFont::PreferFullHinting);
    return Font;
}

// Text whose ink box (not its cell) starts at Left and whose baseline is at
// Base; returns the ink box.
QRectF InkText(QPainter& P, const QString& Text, qreal Left, qreal Base)
{
    const QRectF Ink = QFontMetricsF(P.font()).tightBoundingRect(Text);
    P.drawText(QPointF(Left - Ink.left(), Base), Text);
    return Ink.translated(Left - Ink.left(), Base);
}

// Text centred on the ink box within Box, on whole pixels.
void CentredText(QPainter& P, const QString& Text, const QRectF& Box)
{
    const QRectF Ink = QFontMetricsF(P.font()).tightBoundingRect(Text);
    const qreal X = std::round(Box.center().x() - Ink.width() / 2 - Ink.left());
    const qreal Y = std::round(Box.center().y() - Ink.height() / 2 - Ink.top());
    P.drawText(QPointF(X, Y), Text);
}

// ------------------------------------------------------------------ palette

void Label3D(QPainter& P)
{
    P.setFont(PixelFont(20, true));
    const QRectF Box(0, 0, 22, 22);
    P.setPen(Grey);
    CentredText(P, QStringLiteral("A"), Box.translated(2, 2));
    P.setPen(Navy);
    CentredText(P, QStringLiteral("A"), Box);
}

void BevelLabel(QPainter& P)
{
    // On a button face, where a groove shows: dark above light.
    P.fillRect(0, 0, 20, 20, Face);
    P.setPen(Ink);
    P.setFont(PixelFont(12, true));
    InkText(P, QStringLiteral("A"), 1, 14);
    P.fillRect(11, 9, 9, 1, Grey);
    P.fillRect(11, 10, 9, 1, Qt::white);
}

void LinkLabel(QPainter& P)
{
    P.setPen(Blue);
    P.setFont(PixelFont(12, false));
    const QRectF Ink = InkText(P, QStringLiteral("Ab"), 1, 10);
    P.fillRect(QRectF(1, 12, Ink.right() - 1, 1), Blue);
    // The pointing cursor, as the label shows it under the mouse: an arrow
    // outlined in black.
    const QPoint Arrow[] = {{15, 12}, {15, 22}, {17, 20}, {19, 23}, {21, 22}, {19, 19}, {22, 19}};
    P.setPen(Qt::black);
    P.setBrush(Qt::white);
    P.drawPolygon(Arrow, 7);
}

void GradientLabel(QPainter& P)
{
    // Eight bands from navy to blue, as the label's default gradient runs.
    for (int I = 0; I < 8; ++I)
        P.fillRect(I * 3, 4, 3, 16, QColor(0, 0, 128 + I * 127 / 7));
    P.setPen(Qt::white);
    P.setFont(PixelFont(12, true));
    CentredText(P, QStringLiteral("Ab"), QRectF(0, 4, 24, 16));
}

void LedDigit(QPainter& P, int X, int Y, unsigned Lit)
{
    // Segments a to g: top, upper right, lower right, bottom, lower left,
    // upper left, middle.
    static const QRect Segments[] = {{2, 0, 6, 2}, {8, 2, 2, 6}, {8, 10, 2, 6}, {2, 16, 6, 2},
                                     {0, 10, 2, 6}, {0, 2, 2, 6}, {2, 8, 6, 2}};
    for (int S = 0; S < 7; ++S)
        P.fillRect(Segments[S].translated(X, Y), (Lit >> S) & 1 ? Aqua : Teal);
}

void LedLabel(QPainter& P)
{
    P.fillRect(0, 1, 24, 22, Qt::black);
    LedDigit(P, 2, 3, 0b0000110);   // 1
    LedDigit(P, 13, 3, 0b1011011);  // 2
}

void DateTimeLabel(QPainter& P)
{
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Navy, 2));
    P.setBrush(Qt::white);
    P.drawEllipse(QRectF(2, 2, 20, 20));
    P.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& Tick : {QRect(11, 4, 2, 2), QRect(18, 11, 2, 2), QRect(11, 18, 2, 2), QRect(4, 11, 2, 2)})
        P.fillRect(Tick, Grey);
    P.fillRect(11, 7, 2, 6, Ink);   // minute hand at twelve
    P.fillRect(11, 11, 5, 2, Ink);  // hour hand at three
}

void FileNameLabel(QPainter& P)
{
    for (int X : {0, 3, 6})
        P.fillRect(X, 17, 2, 2, Ink);
    P.setPen(Ink);
    P.setFont(PixelFont(15, false));
    InkText(P, QStringLiteral("/"), 8, 19);
    // A page with its corner folded, and lines of text.
    const QPoint Page[] = {{14, 4}, {19, 4}, {23, 8}, {23, 20}, {14, 20}};
    P.setBrush(Qt::white);
    P.setPen(Grey);
    P.drawPolygon(Page, 5);
    P.drawLine(19, 4, 19, 8);
    P.drawLine(19, 8, 23, 8);
    for (int Y : {11, 14, 17})
        P.fillRect(16, Y, 6, 1, Navy);
}

void VersionLabel(QPainter& P)
{
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(160, 130, 40), 1));
    P.setBrush(QColor(255, 236, 160));
    P.drawRoundedRect(QRectF(0.5, 5.5, 23, 13), 3, 3);
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setPen(Ink);
    P.setFont(PixelFont(11, true));
    CentredText(P, QStringLiteral("1.0"), QRectF(0, 6, 24, 12));
}

void SysInfoLabel(QPainter& P)
{
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(30, 90, 190));
    P.drawEllipse(QRectF(1, 1, 22, 22));
    P.setRenderHint(QPainter::Antialiasing, false);
    P.fillRect(10, 5, 4, 3, Qt::white);
    P.fillRect(10, 10, 4, 8, Qt::white);
    P.fillRect(8, 10, 2, 2, Qt::white);
    P.fillRect(8, 17, 8, 2, Qt::white);
}

struct TPalettePicture {
    const char* Name;
    int Size;
    void (*Draw)(QPainter&);
};

const TPalettePicture PalettePictures[] = {
    {"TLABEL3D", 24, Label3D},           {"TBEVELLABEL", 20, BevelLabel},
    {"TLINKLABEL", 24, LinkLabel},       {"TGRADIENTLABEL", 24, GradientLabel},
    {"TLEDLABEL", 24, LedLabel},         {"TDATETIMELABEL", 24, DateTimeLabel},
    {"TFILENAMELABEL", 24, FileNameLabel}, {"TVERSIONLABEL", 24, VersionLabel},
    {"TSYSINFOLABEL", 24, SysInfoLabel},
};

// --------------------------------------------------------------------- icon

// The program's tag: a blue tab with a white hole and the yellow "Ab" of a
// caption, as the 64-pixel bitmap the window shows.
const QColor TagBlue(31, 58, 147);
const QColor TagYellow(245, 197, 66);

struct TTagShape {
    QRectF Tag;
    qreal Radius;
    QRectF Hole;
    QString Text;
    QRectF TextBox;
    int TextPixels;
};

QFont TagFont(int Pixels);

// The tag's shapes at Size pixels, edges on whole pixels. Below 32 pixels the
// caption shrinks to "A", which still reads as a letter there.
TTagShape TagAt(int Size)
{
    const qreal S = Size / 64.0;
    TTagShape T;
    const qreal Left = std::round(4 * S);
    const qreal Top = std::round(13 * S);
    T.Tag = QRectF(Left, Top, Size - 2 * Left, Size - 2 * Top);
    T.Radius = std::max(1.5, 7 * S);
    const qreal HoleSize = std::max(2.0, std::round(7 * S));
    const qreal HoleX = std::round(11 * S);
    T.Hole = QRectF(HoleX, std::round(Size / 2.0 - HoleSize / 2), HoleSize, HoleSize);
    T.Text = Size < 32 ? QStringLiteral("A") : QStringLiteral("Ab");
    T.TextBox = QRectF(T.Hole.right() + std::round(3 * S), T.Tag.top(), 0, T.Tag.height());
    T.TextBox.setRight(T.Tag.right() - std::round(3 * S));
    // The largest hinted size whose ink stays within the text box and about
    // half the tag's height, as in the original bitmap (a lone "A" may be
    // taller, to stay readable).
    T.TextPixels = static_cast<int>(T.Tag.height());
    while (T.TextPixels > 4) {
        const QRectF Ink = QFontMetricsF(TagFont(T.TextPixels)).tightBoundingRect(T.Text);
        if (Ink.width() <= T.TextBox.width() && Ink.height() <= T.Tag.height() * (T.Text.size() == 1 ? 0.7 : 0.5))
            break;
        --T.TextPixels;
    }
    return T;
}

QFont TagFont(int Pixels)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    Font.setBold(true);
    Font.setHintingPreference(QFont::PreferFullHinting);
    return Font;
}

QPainterPath TagPath(const TTagShape& T)
{
    QPainterPath Path;
    Path.addRoundedRect(T.Tag, T.Radius, T.Radius);
    return Path;
}

// The caption as outlines, centred on its ink box, for the SVG.
QPainterPath TextPath(const TTagShape& T)
{
    const QFont Font = TagFont(T.TextPixels);
    QPainterPath Path;
    Path.addText(0, 0, Font, T.Text);
    const QRectF Ink = Path.boundingRect();
    return Path.translated(T.TextBox.center() - Ink.center());
}

QImage Icon(int Size)
{
    const TTagShape T = TagAt(Size);
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing);
    P.fillPath(TagPath(T), TagBlue);
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::white);
    P.drawEllipse(T.Hole);
    P.setPen(TagYellow);
    P.setFont(TagFont(T.TextPixels));
    CentredText(P, T.Text, T.TextBox);
    return Image;
}

QString SvgPathData(const QPainterPath& Path)
{
    QString D;
    auto Num = [](qreal V) { return QString::number(V, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); };
    for (int I = 0; I < Path.elementCount(); ++I) {
        const QPainterPath::Element E = Path.elementAt(I);
        if (E.isMoveTo()) {
            if (!D.isEmpty())
                D += QLatin1String("Z");
            D += QStringLiteral("M%1 %2").arg(Num(E.x), Num(E.y));
        } else if (E.isLineTo()) {
            D += QStringLiteral("L%1 %2").arg(Num(E.x), Num(E.y));
        } else if (E.isCurveTo()) {
            const QPainterPath::Element C2 = Path.elementAt(I + 1);
            const QPainterPath::Element To = Path.elementAt(I + 2);
            D += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Num(E.x), Num(E.y), Num(C2.x), Num(C2.y), Num(To.x), Num(To.y));
            I += 2;
        }
    }
    return D + QLatin1String("Z");
}

QString IconSvg()
{
    const TTagShape T = TagAt(64);
    const QPointF Hole = T.Hole.center();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
               "  <path fill=\"%1\" d=\"%2\"/>\n"
               "  <circle fill=\"#ffffff\" cx=\"%3\" cy=\"%4\" r=\"%5\"/>\n"
               "  <path fill=\"%6\" fill-rule=\"nonzero\" d=\"%7\"/>\n"
               "</svg>\n")
        .arg(TagBlue.name(), SvgPathData(TagPath(T)))
        .arg(Hole.x())
        .arg(Hole.y())
        .arg(T.Hole.width() / 2)
        .arg(TagYellow.name(), SvgPathData(TextPath(T)));
}

bool Save(const QImage& Image, const QString& File)
{
    QDir().mkpath(QFileInfo(File).path());
    if (!Image.convertToFormat(QImage::Format_ARGB32).save(File)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
        return false;
    }
    std::printf("%s\n", qPrintable(File));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork RESOURCES-FOLDER\n");
        return 2;
    }
    const QString Root = QString::fromLocal8Bit(argv[1]);
    bool Ok = true;
    for (const TPalettePicture& Picture : PalettePictures) {
        QImage Image(Picture.Size, Picture.Size, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        {
            QPainter P(&Image);
            Picture.Draw(P);
        }
        Ok &= Save(Image, QStringLiteral("%1/palette/%2.png").arg(Root, QLatin1String(Picture.Name)));
    }
    const QString Icons = Root + QStringLiteral("/desktop/icons");
    for (int Size : {16, 22, 24, 32, 48, 64, 128, 256})
        Ok &= Save(Icon(Size), QStringLiteral("%1/%2x%2/example.vellmark.LabelPackDemo.png").arg(Icons).arg(Size));
    QFile Svg(Icons + QStringLiteral("/scalable/example.vellmark.LabelPackDemo.svg"));
    QDir().mkpath(QFileInfo(Svg).path());
    if (Svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Svg.write(IconSvg().toUtf8());
    else
        Ok = false;
    return Ok ? 0 : 1;
}
