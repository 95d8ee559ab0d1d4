// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The build-time generator of the program's version information:
//   versioninfo SOURCE.version OUTPUT.cpp    a C++ source placing the block in
//                                           the .lp_version ELF section
//   versioninfo --binary SOURCE OUTPUT       the bare block (fuzz seeds)
#include "VersionBlock.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

constexpr const char* SectionName = ".lp_version";
constexpr const char* SymbolName = "lp_version_info";

int Usage()
{
    std::cerr << "usage: versioninfo [--binary] SOURCE.version OUTPUT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int Arg = 1;
    const bool Binary = argc > 1 && std::strcmp(argv[1], "--binary") == 0;
    if (Binary)
        ++Arg;
    if (argc - Arg != 2)
        return Usage();
    const std::string SourcePath = argv[Arg];
    const std::string OutputPath = argv[Arg + 1];

    std::ifstream In(SourcePath, std::ios::binary);
    if (!In) {
        std::cerr << SourcePath << ": cannot be read\n";
        return 1;
    }
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> Block;
    try {
        Block = lp::WriteVersionBlock(lp::ParseVersionSource(Text));
    } catch (const lp::EVersionSourceError& E) {
        std::cerr << SourcePath << ":" << (E.Line() > 0 ? std::to_string(E.Line()) + ":" : "") << " "
                  << E.what() << "\n";
        return 1;
    } catch (const std::length_error& E) {
        std::cerr << SourcePath << ": " << E.what() << "\n";
        return 1;
    }

    // A half-written output is removed, so the next build runs the tool again
    // instead of compiling a cut-off array.
    std::ofstream Out(OutputPath, std::ios::binary | std::ios::trunc);
    if (Binary)
        Out.write(reinterpret_cast<const char*>(Block.data()), std::streamsize(Block.size()));
    else
        Out << lp::VersionBlockCppSource(Block, SectionName, SymbolName);
    Out.close();
    if (!Out) {
        std::cerr << OutputPath << ": cannot be written\n";
        std::remove(OutputPath.c_str());
        return 1;
    }
    return 0;
}
