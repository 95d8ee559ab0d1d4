// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Bitmap.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace lp {

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() { FCanvas.Detach(); }

void TBitmap::SetSize(int AWidth, int AHeight)
{
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (AWidth == Width() && AHeight == Height() && !FImage.isNull())
        return;
    // A size beyond what an image can hold gives an empty bitmap, as it
    // does at scale 1, rather than a wrapped-round one.
    QImage Sized(std::min(AWidth, INT_MAX / FScale) * FScale, std::min(AHeight, INT_MAX / FScale) * FScale,
                 QImage::Format_ARGB32_Premultiplied);
    Sized.setDevicePixelRatio(FScale);
    Sized.fill(Qt::white);
    // An empty image has no paint engine: a painter on it only warns.
    if (!FImage.isNull() && !Sized.isNull()) {
        QPainter P(&Sized);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        P.drawImage(0, 0, FImage);
    }
    FImage = std::move(Sized);
    AttachCanvas();
}

void TBitmap::AttachCanvas()
{
    // A bitmap without pixels gives a canvas that measures and draws
    // nothing, rather than one whose painters Qt refuses.
    FCanvas.Attach(FImage.isNull() ? nullptr : &FImage, FMonochrome);
}

void TBitmap::SetMonochrome(bool Value)
{
    if (Value == FMonochrome)
        return;
    FMonochrome = Value;
    AttachCanvas();
    if (FMonochrome)
        SnapToMonochrome(FImage);
}

void TBitmap::SetScale(int Value)
{
    Value = DeviceScale(Value);
    if (Value == FScale)
        return;
    const QSize Logical(Width(), Height());
    FScale = Value;
    if (FImage.isNull())
        return;
    // Each old logical pixel becomes a block of the new scale.
    FImage = FImage.scaled(Logical * FScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    FImage.setDevicePixelRatio(FScale);
    AttachCanvas();
}

void TBitmap::SetImage(const QImage& Image)
{
    FImage = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FScale = DeviceScale(Image.devicePixelRatio());
    FImage.setDevicePixelRatio(FScale);
    AttachCanvas();
}

void TBitmap::Assign(const TPersistent* Source)
{
    if (const auto* Bitmap = dynamic_cast<const TBitmap*>(Source)) {
        FMonochrome = Bitmap->FMonochrome;
        SetImage(Bitmap->FImage);
        return;
    }
    TPersistent::Assign(Source);
}

}  // namespace lp
