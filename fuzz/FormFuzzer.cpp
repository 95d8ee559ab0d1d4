// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, as UTF-8 form text, to the form reader with every
// class of the platform, the label pack and the stock controls registered,
// into a form that publishes the demo's handler names. What reads must also
// survive the writer: the stored text has to read back without error and store
// again to the same text, or a save would lose what was loaded; so must the
// form after its components are renamed with words of the input. A rejected
// text must leave the form empty and out of its reading state.
//
//   bash scripts/fuzz 60           (every target), or by hand:
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLABELPACK_FUZZ=ON \
//     -DLABELPACK_TESTS=OFF -DLABELPACK_BENCH=OFF
//   cmake --build build-fuzz --target form_fuzzer
//   build-fuzz/fuzz/form_fuzzer -dict=fuzz/form.dict fuzz/corpus/form
#include "Forms.h"
#include "LabelPack.h"
#include "StdCtrls.h"
#include "StockControls.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace lp;

// The root every input is read into. It takes the demo window's class name so
// the demo's own description is a seed as it stands.
class TFuzzForm : public TForm {
    LP_CLASS_NAME(TForm1)
public:
    static const TClassInfo& ClassInfo()
    {
        static const TClassInfo Info{QStringLiteral("TForm1"), &TForm::ClassInfo(), {}, nullptr};
        return Info;
    }
    explicit TFuzzForm(TComponent* AOwner) : TForm(AOwner)
    {
        // Handlers do nothing: the reader only binds them.
        static const char* const Notify[] = {
            "FormCreate",       "Button1Click",     "RadioGroup1Click",  "RadioGroup2Click",  "RadioGroup3Click",
            "RadioGroup4Click", "RadioGroup5Click", "RadioGroup6Click",  "RadioGroup7Click",  "RadioGroup8Click",
            "CheckBox1Click",   "CheckBox2Click",   "CheckBox3Click",    "CheckBox4Click",    "CheckBox5Click",
            "CheckBox6Click",   "CheckBox7Click",   "ColorGrid1Click",   "ColorGrid2Click",   "ColorGrid3Click",
            "ColorGrid4Click",  "ColorGrid5Click",  "ColorGrid6Click",   "Edit2Exit",         "Edit3Exit",
            "Edit5Change",      "Edit7Change",      "Edit8Change",       "Edit9Change",       "ComboBox1Change",
            "SpeedButton1Click"};
        for (const char* Name : Notify)
            PublishHandler(QLatin1String(Name), TNotifyEvent([](TObject*) {}));
        for (const char* Name : {"Edit5KeyPress", "Edit6KeyPress"})
            PublishHandler(QLatin1String(Name), TKeyPressEvent([](TObject*, QChar&) {}));
        for (const char* Name : {"UpDown1Changing", "UpDown2Changing"})
            PublishHandler(QLatin1String(Name), TUDChangingEvent([](TObject*, bool&, int) {}));
    }
};

void Fail(const QString& What, const QString& Detail = {})
{
    // Said again after the detail: a long form text would push it out of
    // the tail of the log that a failed run shows.
    const QByteArray Said = What.toLocal8Bit();
    std::fprintf(stderr, "%s\n%s\n%s\n", Said.constData(), Detail.toLocal8Bit().constData(), Said.constData());
    std::abort();
}

void CheckEmpty(const TForm& Form)
{
    if (Form.ComponentCount() != 0 || Form.IsReading())
        Fail(QStringLiteral("a rejected form text left components behind or the form reading"));
}

}  // namespace

// Fontconfig keeps its configuration and pattern caches behind pointers the
// leak checker cannot follow; they are made once, not per input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run: widgets need it, and libFuzzer never returns.
    new QApplication(*argc, *argv);
    RegisterAllClasses();
    RegisterClass(TFuzzForm::ClassInfo());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));

    TComponent Owner(nullptr);
    auto* Form = new TFuzzForm(&Owner);
    try {
        ReadComponents(*Form, Text);
    } catch (const EReadError&) {
        CheckEmpty(*Form);
        return 0;
    }

    // Names a program gives: whatever SetName takes must store and read
    // back, so the words of the input are tried as new names.
    const QStringList Words = Text.split(QLatin1Char(' '));
    for (int I = 0; I < Form->ComponentCount() && I < Words.size(); ++I) {
        try {
            Form->Components(I)->SetName(Words[I]);
        } catch (const EComponentError&) {
        }
    }

    QString Stored;
    try {
        Stored = WriteComponents(*Form);
    } catch (const EWriteError&) {
        // A renamed component left a reference the text cannot name.
        return 0;
    }
    auto* Copy = new TFuzzForm(&Owner);
    try {
        ReadComponents(*Copy, Stored);
    } catch (const EReadError& Error) {
        Fail(QStringLiteral("the writer's text does not read back: ") + Error.Message(), Stored);
    }
    const QString Again = WriteComponents(*Copy);
    if (Again != Stored)
        Fail(QStringLiteral("a read-back form stores differently"), Stored + QStringLiteral("\n----\n") + Again);
    return 0;
}
