/*
 * Parses a JSON text, changes values in the tree and writes it out again, so the result is still
 * JSON and gets past a parser. Mutator gathers pointers to the leaves and the containers, changes
 * leaves drawn at random and may then alter one container. The same text and seed give the same
 * result.
 */
#include "fuzz/JsonMutator.h"

#include <random>
#include <string>
#include <vector>

#include "core/Json.h"

// After the above, which must be the first to read RapidJSON.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using rapidjson::Document;
using rapidjson::Value;

// The keys are the kinds that replace() draws from. The absolute path among the texts must stay
// equal to kEscapedFile, or ScreensFuzzer would look for the wrong file.
constexpr auto kOddValues = R"({
    "integers": [0, 1, -1, 2, 3, 7, 21, 255, 1000, -1000, 65536, 16777217, 2147483647, -2147483648, 2147483646,
                 102, 501, 1001, 1024, 8001, 3002],
    "numbers": [0, -1, 1e-45, 1e-30, 1e-6, -1e-6, 0.01, 0.5, 40, 1000, 1e5, 1e10, 1e19, 3e38, -3e38, 1e308,
                4294967296, 9223372036854775807, -9223372036854775808],
    "texts": ["", " ", "\n\n\n", "0", "-1", "99999999999999999999", "|", "||a|", ".", "..", "/", "a/", "a/b/c.png",
              "../orvelle-escaped.png", "/tmp/orvelle-escaped.png", "a\u0000b", "%s%n", "{%PRICE%}{%TIMER%}",
              "\ud83c\udfb0\u202e\u0301", "dot-black.png", "missing.ttf", "huge", "gems", "a.shop:coins"],
    "others": [null, true, false, [], {}, [[]], [{}], [0], "1", 1]
})";
// The exponent runs from 0 to 6, so a run makes 1, 2, 4 and so on up to 64 changes, each count
// being equally likely.
constexpr unsigned kMostChangesLog2 = 7;
constexpr int kLongTextBytes = 3000;

// The pointers lead into the document's own storage, so they hold only until a container grows or
// is replaced.
void gather(Value& value, std::vector<Value*>& leaves, std::vector<Value*>& branches) {
    if (value.IsObject()) {
        for (auto& member : value.GetObject()) gather(member.value, leaves, branches);
    } else if (value.IsArray()) {
        for (Value& item : value.GetArray()) gather(item, leaves, branches);
    }
    (value.IsObject() || value.IsArray() ? branches : leaves).push_back(&value);
}

class Mutator {
public:
    Mutator(Document& document, unsigned seed) : document(document), random(seed) {}

    void run() {
        std::vector<Value*> leaves;
        std::vector<Value*> branches;
        gather(document, leaves, branches);
        // A leaf can be drawn twice, even after it became an array. The pointer still holds, as
        // the value changes in its place.
        for (int left = leaves.empty() ? 0 : 1 << below(kMostChangesLog2); left > 0; --left) {
            changeLeaf(*leaves[below(leaves.size())]);
        }
        // Last, as it moves the leaves.
        if (!branches.empty() && below(3) == 0) changeBranch(*branches[below(branches.size())]);
    }

private:
    unsigned below(std::size_t limit) { return random() % limit; }

    void replace(Value& value, const char* kind) {
        static const Document odd = HelperJSON::parse(kOddValues);
        // A copy, because the odd values serve every run. It is made with the document's
        // allocator, so that the document owns its memory.
        value.CopyFrom(odd[kind][below(odd[kind].Size())], document.GetAllocator());
    }

    // One time in twelve the type may change. Otherwise a bool stays a bool, a number stays a
    // number, and the rest, null included, becomes a text. An int is at times moved by -10 to 10,
    // in 64 bits so that it can pass the limits of int.
    void changeLeaf(Value& value) {
        if (below(12) == 0) {
            replace(value, "others");
        } else if (value.IsBool()) {
            value.SetBool(!value.GetBool());
        } else if (value.IsInt() && below(5) == 0) {
            // The neighbours of a kind are the other kinds.
            value.SetInt64(value.GetInt64() + below(21) - 10);
        } else if (value.IsNumber()) {
            replace(value, value.IsInt() && below(4) != 0 ? "integers" : "numbers");
        } else if (below(30) == 0) {
            value.SetString(std::string(kLongTextBytes, 'W').c_str(), document.GetAllocator());
        } else {
            replace(value, "texts");
        }
    }

    void changeBranch(Value& value) {
        if (!value.IsArray() || value.Empty()) return replace(value, "others");
        // PushBack moves from the value it is given, so passing the item itself would leave a null
        // in its old place.
        Value copy(value[below(value.Size())], document.GetAllocator());
        value.PushBack(copy, document.GetAllocator());
    }

    Document& document;
    std::mt19937 random;
};

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

std::optional<std::string> mutateJson(const std::string& text, unsigned seed) {
    Document document = HelperJSON::parse(text);
    if (document.HasParseError()) return std::nullopt;
    Mutator(document, seed).run();

    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::size_t mutateJsonInPlace(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::optional<std::string> text = mutateJson({data, size}, seed);
    if (!text || text->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return text->copy(data, maxSize);
}
