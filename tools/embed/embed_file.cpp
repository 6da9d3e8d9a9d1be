// Turns a file into a C++ source that holds its bytes, so assets are compiled in.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_file INPUT OUTPUT.cpp SYMBOL\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed_file: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string symbol = argv[3];

    std::string out = "// Generated from " + std::string(argv[1]) +
                      "; do not edit.\n"
                      "#include <string_view>\n"
                      "namespace dravelo::assets {\n"
                      "static const char " +
                      symbol + "_bytes[] =\n\"";
    std::size_t line_length = 0;
    for (unsigned char c : bytes) {
        char escaped[8];
        // Octal escapes are always three digits, so a following digit cannot join them.
        std::snprintf(escaped, sizeof escaped, "\\%03o", c);
        out += escaped;
        line_length += 4;
        if (line_length >= 96) {
            out += "\"\n\"";
            line_length = 0;
        }
    }
    out += "\";\nextern const std::string_view " + symbol + ";\n";
    out += "const std::string_view " + symbol + "{" + symbol + "_bytes, " +
           std::to_string(bytes.size()) + "};\n}\n";

    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
