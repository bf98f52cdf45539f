/*
 * Packs the licences of the fonts and figures used, with a README.txt that lists them. The
 * figures' licence is written out here, while those of the fonts are copied from where Debian
 * installs them, so the machine that builds the package needs these font packages. One loop makes
 * both the copies and the index lines, which keeps the two in step.
 */
#include "assets/pack/Package.h"

namespace art {
namespace {

// The package's name is also the name of its folder under /usr/share/doc and of the packed text
// file.
struct FontRow {
    const char* debianPackage;
    const char* summary;
};

// A font added to the art needs a row here; the row brings both its licence and its line in the
// index.
constexpr FontRow kFonts[] = {
    {"fonts-bebas-neue", "Bebas Neue, SIL Open Font License 1.1: fonts/Bebas.ttf, and lettering"},
    {"fonts-roboto-unhinted", "Roboto Condensed, Apache License 2.0: every other font in fonts/, and lettering"},
    {"fonts-league-spartan", "League Spartan, SIL Open Font License 1.1: lettering"},
    {"fonts-lobster", "Lobster, SIL Open Font License 1.1: lettering"},
    {"fonts-vollkorn", "Vollkorn, SIL Open Font License 1.1: lettering"},
};

// A raw string: everything up to the closing bracket is packed as it stands, indents and notes
// included.
constexpr const char* kFiguresLicence = R"(Fluent Emoji
Copyright (c) Microsoft Corporation.

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
)";

void addLicences(Package& package) {
    std::string index = "The work of others in this package\n\n";
    index += "fluent-emoji.txt: Fluent Emoji, MIT License: the figures in the pictures\n";
    package.file("licences/fluent-emoji.txt", [] { return kFiguresLicence; });
    for (const FontRow& font : kFonts) {
        // A std::string, since the sums below can't join bare character pointers.
        const std::string name = font.debianPackage;
        index += name + ".txt: " + font.summary + '\n';
        package.copy("licences/" + name + ".txt", "/usr/share/doc/" + name + "/copyright");
    }
    package.copy("licences/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0");
    package.file("licences/README.txt", [=] { return index; });
}

const Set kSet{"licences", addLicences};

} // namespace
} // namespace art
