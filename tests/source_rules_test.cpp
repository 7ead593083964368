// Two rules of the code that the compiler does not enforce, checked over the source tree.
//
// Includes point one way, app → content → steps → progression → shell → core → platform. A layer's include
// path sees only itself and those below it, but a relative include could still reach up; this finds that.
//
// GCC 12 destroys twice what a lambda captures by value when the lambda is written inside a co_await
// expression, so `co_await WaitUntil([=] { ... })` frees what it captured twice. Capture by reference to a
// local that outlives the wait, or name the lambda first. Capturing `this` copies only a pointer, and is
// safe.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace bauble {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> LAYERS = {"platform", "core",    "shell", "progression",
                                                    "steps",    "content", "app"};

std::optional<size_t> LayerRank(std::string_view name) {
    const auto found = std::ranges::find(LAYERS, name);
    if (found == LAYERS.end()) return std::nullopt;
    return found - LAYERS.begin();
}

// The layer that `include`, as written in a file under `sources`, reaches: a quoted name is looked for beside
// the including file first, and then on the include path, whose first folder names the layer.
std::optional<size_t> IncludedLayer(const fs::path& sources, const fs::path& file, const std::string& include,
                                    bool quoted) {
    if (quoted) {
        const fs::path beside = (file.parent_path() / include).lexically_normal();
        if (fs::exists(beside)) {
            const fs::path relative = beside.lexically_relative(sources);
            if (relative.empty() || *relative.begin() == "..") return std::nullopt;
            return LayerRank(relative.begin()->string());
        }
    }
    const fs::path path(include);
    return path.begin() == path.end() ? std::nullopt : LayerRank(path.begin()->string());
}

// The includes of `file` that reach a layer above its own, as "file:line: include".
std::vector<std::string> UpwardIncludes(const fs::path& sources, const fs::path& file) {
    const fs::path relative = file.lexically_relative(sources);
    const std::optional<size_t> own = LayerRank(relative.begin()->string());
    if (!own) return {};
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, INCLUDE)) continue;
        const std::optional<size_t> reached = IncludedLayer(sources, file, match[2], match[1] == "\"");
        if (reached && *reached > *own)
            found.push_back(fmt::format("{}:{}: {}", relative.string(), number, line));
    }
    return found;
}

// `code` with its comments and the insides of its string and character literals turned to spaces, so that
// what they hold is not read as code; line breaks stay where they were.
std::string WithoutCommentsAndLiterals(std::string_view code) {
    std::string out(code);
    size_t i = 0;
    const auto blank = [&](size_t from, size_t to) {
        for (size_t j = from; j < to && j < out.size(); ++j)
            if (out[j] != '\n') out[j] = ' ';
    };
    while (i < code.size()) {
        if (code.substr(i, 2) == "//") {
            const size_t end = std::min(code.find('\n', i), code.size());
            blank(i, end);
            i = end;
        } else if (code.substr(i, 2) == "/*") {
            const size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            blank(i, end);
            i = end;
        } else if (code.substr(i, 2) == "R\"" &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
            const size_t open = code.find('(', i);
            if (open == std::string_view::npos) break;
            const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = std::min(code.find(close, open), code.size() - close.size()) + close.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !std::isxdigit(code[i - 1])))) {
            const char quote = code[i];
            size_t end = i + 1;
            while (end < code.size() && code[end] != quote && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// Whether a lambda's capture list, between its brackets, takes anything by value but `this`.
bool CapturesByValue(std::string_view captures) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= captures.size(); ++i) {
        const char c = i < captures.size() ? captures[i] : ',';
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c != ',' || depth > 0) continue;
        std::string_view capture = captures.substr(start, i - start);
        start = i + 1;
        while (!capture.empty() && std::isspace(static_cast<unsigned char>(capture.front())))
            capture.remove_prefix(1);
        while (!capture.empty() && std::isspace(static_cast<unsigned char>(capture.back())))
            capture.remove_suffix(1);
        if (!capture.empty() && capture.front() != '&' && capture != "this") return true;
    }
    return false;
}

// The lines of `code` on which a co_await expression holds a lambda that captures by value.
std::vector<int> ValueCapturesInAwaits(std::string_view source) {
    const std::string code = WithoutCommentsAndLiterals(source);
    const auto lineOf = [&](size_t at) {
        return 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
    };
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<int> lines;
    for (size_t at = code.find("co_await"); at != std::string::npos; at = code.find("co_await", at + 1)) {
        if ((at > 0 && isWord(code[at - 1])) || (at + 8 < code.size() && isWord(code[at + 8]))) continue;
        // The declaration of an awaitable's operator is no expression.
        if (std::string_view(code.data(), at).ends_with("operator ")) continue;
        // The expression runs to the semicolon that ends its statement, or to the bracket that closes round
        // it.
        int depth = 0;
        char before = 'o';
        for (size_t i = at + 8; i < code.size(); ++i) {
            const char c = code[i];
            if (c == ';' && depth == 0) break;
            if (c == ')' || c == '}' || c == ']') {
                if (--depth < 0) break;
            } else if (c == '(' || c == '{') {
                ++depth;
            } else if (c == '[') {
                // A bracket after a name or a closing bracket is a subscript; elsewhere it opens a lambda.
                if (before != ')' && before != ']' && !isWord(before)) {
                    const size_t close = code.find(']', i);
                    if (close != std::string::npos &&
                        CapturesByValue(std::string_view(code).substr(i + 1, close - i - 1))) {
                        lines.push_back(lineOf(i));
                        break;
                    }
                }
                ++depth;
            }
            if (!std::isspace(static_cast<unsigned char>(c))) before = c;
        }
    }
    return lines;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> SourceFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

const fs::path ROOT = BAUBLE_SOURCE_DIR;

TEST(SourceRulesTest, IncludesReachTheirOwnLayerOrOnesBelow) {
    const fs::path sources = ROOT / "src";
    const fs::path grind = sources / "steps/abrase/abrase_step.cpp";
    struct Case {
        std::string include;
        bool quoted;
        std::optional<size_t> layer;
    };
    for (const Case& c : std::vector<Case>{
             {"steps/abrase/abrase_step.h", true, 4},
             {"abrase_step.h", true, 4},
             {"../../content/stage/stage.h", true, 5},
             {"../../platform/base/log.h", true, 0},
             {"shell/sound/sound_manager.h", false, 2},
             {"gtest/gtest.h", false, std::nullopt},
             {"vector", false, std::nullopt},
         })
        EXPECT_EQ(IncludedLayer(sources, grind, c.include, c.quoted), c.layer) << c.include;

    std::string upward;
    for (const fs::path& file : SourceFiles(sources))
        for (const std::string& found : UpwardIncludes(sources, file)) upward += found + "\n";
    EXPECT_EQ(upward, "") << "these include from a layer above their own";
}

TEST(SourceRulesTest, NoLambdaInsideAnAwaitCapturesByValue) {
    struct Case {
        std::string code;
        std::vector<int> lines;
    };
    for (const Case& c : std::vector<Case>{
             {"co_await WaitUntil([=] { return done; });", {1}},
             {"co_await WaitUntil([done] { return done; });", {1}},
             {"co_await Tween::Value(node, 0, 1, 2,\n    [this, from](float v) { Move(from, v); });", {2}},
             {"co_await WaitUntil([x = std::move(y)] { return x; });", {1}},
             {"if (co_await Ask([*this] { return ok; })) {}", {1}},
             {"co_await WaitUntil([&] { return done; });", {}},
             {"co_await WaitUntil([this, &done] { return done && ready; });", {}},
             {"co_await WaitUntil([] { return Input::PointerPressed(); });", {}},
             {"co_await Wait(delays[index]);", {}},
             {"co_await Wait(Delays()[0]);", {}},
             {"auto ready = [=] { return done; };\nco_await WaitUntil(ready);", {}},
             {"co_await Step(); Sort(items, [=](int a, int b) { return a < b; });", {}},
             {"co_await Say(\"[=]\"); // co_await WaitUntil([=] { return done; });", {}},
             {"while (!co_await Next()) Run([=] { go(); });", {}},
             {"Wait operator co_await() const { return WaitUntil([tween = *this] { return tween.Done(); }); "
              "}",
              {}},
         })
        EXPECT_EQ(ValueCapturesInAwaits(c.code), c.lines) << c.code;

    std::string hits;
    for (const std::string_view folder : {"src", "tools", "tests"})
        for (const fs::path& file : SourceFiles(ROOT / folder))
            for (const int line : ValueCapturesInAwaits(Read(file)))
                hits += fmt::format("{}:{}\n", file.lexically_relative(ROOT).string(), line);
    EXPECT_EQ(hits, "") << "these capture by value inside a co_await expression";
}

}  // namespace
}  // namespace bauble
