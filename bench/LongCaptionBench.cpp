// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A caption of a million characters: set on an auto-sized 3D label, which
// measures it, then painted where a window shows its start, against a QLabel
// with the same text in the same font sized to its hint and rendered into
// the same window. What a user waits for is the whole of it, so both sides
// pay the measuring and the first paint in every iteration: each iteration's
// caption differs in its first letter, so no measurement of an earlier one
// serves it.
#include "BenchSupport.h"

#include "Label3D.h"

#include <QApplication>
#include <QLabel>

#include <cstdint>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {

constexpr int Length = 1'000'000;
// The part of the line a window shows.
const QSize Shown(400, 40);

// Words of Latin with a Thai word among them, so fallback glyphs take part.
const QString& LongCaption()
{
    static const QString Text = [] {
        const QString Piece = QString::fromUtf16(u"caption text \u0e17\u0e35\u0e48\u0e19\u0e35\u0e48 ");
        QString T;
        T.reserve(Length + Piece.size());
        while (T.size() < Length)
            T += Piece;
        T.truncate(Length);
        return T;
    }();
    return Text;
}

// The caption of iteration N.
QString CaptionOf(int64_t N)
{
    QString Text = LongCaption();
    Text[0] = QLatin1Char(char('A' + N % 26));
    return Text;
}

QFont CaptionFont()
{
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(13);
    Font.setBold(true);
    return Font;
}

void LabelLongCaption(benchmark::State& State)
{
    QImage Image = NewImage(Shown);
    int64_t N = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const QString Text = CaptionOf(N++);
        State.ResumeTiming();
        TComponent Owner(nullptr);
        auto* Label = new TLabel3D(&Owner);
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-13);
        Label->Font().SetStyle(fsBold);
        Label->SetCaption(Text);
        Image.fill(Qt::transparent);
        Label->PaintOn(Image);
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
}

void QLabelLongCaption(benchmark::State& State)
{
    QImage Image = NewImage(Shown);
    int64_t N = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const QString Text = CaptionOf(N++);
        State.ResumeTiming();
        QLabel Peer;
        Peer.setTextFormat(Qt::PlainText);
        Peer.setFont(CaptionFont());
        Peer.setText(Text);
        Peer.resize(Peer.sizeHint());
        Image.fill(Qt::transparent);
        Peer.render(&Image, QPoint(), QRegion(QRect(QPoint(), Shown)));
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!InitializeOffscreen(argc, argv))
        return 1;
    QApplication App(argc, argv);
    LongCaption();
    Fixed(benchmark::RegisterBenchmark("LabelLongCaption", LabelLongCaption))->Unit(benchmark::kMillisecond);
    Fixed(benchmark::RegisterBenchmark("QLabelLongCaption", QLabelLongCaption))->Unit(benchmark::kMillisecond);
    return RunWithRatios({{"1M-char caption, measured and first paint", "LabelLongCaption", "QLabelLongCaption", 1.0}});
}
