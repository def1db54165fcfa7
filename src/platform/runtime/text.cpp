/*
 * Measures, cuts, compares and splits UTF-8 text held in plain strings. Characters are counted by
 * their first bytes, and firstCharacters() cuts only before such a byte, so it splits none. A
 * returned view points into the caller's text, which must outlive it.
 */
#include "platform/runtime/text.h"

#include <algorithm>

namespace qarvo {
namespace {

bool startsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && count-- == 0)
            return text.substr(0, i);
    return text;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trimmed(std::string_view text)
{
    text = withoutTrailingBlanks(text);
    // Without the test for empty text, substr would be given npos and throw.
    return text.empty() ? text : text.substr(text.find_first_not_of(' '));
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && upperCase(a) == upperCase(b);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // Running up to and including the size keeps a last empty part: "a,b," gives "a", "b" and "",
    // and an empty text gives one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not texts, so a part equal to the first is still separated.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    // A "&" is dropped and the character after it is kept whatever it is, so "R&&D" gives "R&D".
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (caption[i] != '&' || ++i < caption.size())
            plain += caption[i];
    plain.erase(plain.find_last_not_of(" :") + 1);
    return std::string(trimmed(plain));
}

std::string_view acceleratorOf(std::string_view caption)
{
    // Going on by two steps over both halves of "&&", so "R&&D &Go" gives "G".
    for (std::size_t mark = caption.find('&'); mark != caption.npos; mark = caption.find('&', mark + 2))
        if (const std::string_view marked = caption.substr(mark + 1, 1); marked != "&")
            return marked;
    return {};
}

} // namespace qarvo
