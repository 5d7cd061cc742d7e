/*
 * Turns an SVG file with a few extra elements into plain SVG drawings, one for each variant of
 * each sprite. A file without sprite elements is a single drawing; otherwise whatever stands
 * outside the sprites becomes definitions that each of them receives. ArtReader parses the source,
 * then contentOf and expand call each other down the tree, filling placeholders, unrolling repeat
 * and pulling in include. Problems go to the Job with a file and line, and reading mostly carries
 * on, so one run can report several.
 */
#include "bake/art/art_source.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <mutex>

#include "bake/bake.h"
#include "bake/core/expression.h"

namespace tide::bake {

namespace {

const std::string sharedDefinitions = "art/_shared.svg";
constexpr float defaultScale = 1.5f;  // Crisp up to 1350 lines.
// Eight includes may be nested, and the ninth is refused. This is what stops a file that includes
// itself.
constexpr int deepestInclude = 8;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The view points into the parsed document, so it is valid only as long as that document lives.
std::string_view textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool isElement(const xmlNode* node, std::string_view name) {
    // The parser keeps a prefix apart from the name, so an element matches here with or without
    // one.
    return node->type == XML_ELEMENT_NODE && textOf(node->name) == name;
}

std::vector<const xmlNode*> childrenNamed(const xmlNode* parent, std::string_view name) {
    std::vector<const xmlNode*> found;
    // Looks at direct children only, so a sprite nested inside a group is not found.
    for (const xmlNode* child = parent->children; child; child = child->next) {
        if (isElement(child, name))
            found.push_back(child);
    }
    return found;
}

/// Ordinary editors add elements and attributes of their own, which a renderer must not take for SVG's.
bool isForeign(const xmlNs* space) {
    // No namespace at all counts as SVG's own. The prefix of the address also admits XLink, so
    // xlink:href is kept.
    return space && !textOf(space->href).starts_with("http://www.w3.org/");
}

// The parser hands text over with its entities decoded, so they must be encoded again before it is
// written into new markup. A quote matters because attribute values are written between double
// quotes: it becomes &#34;, and < becomes &#60;.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text)
        result += c == '<' || c == '&' || c == '"' ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    return result;
}

class ArtReader {
public:
    explicit ArtReader(Job& job) : _job(job) {}

    std::vector<Drawing> read(const std::string& source) {
        const Document document = parse(source);
        if (!document)
            return {};
        const xmlNode* root = xmlDocGetRootElement(document.get());
        // The shared file is optional. It is expanded without parameters, so placeholders in it
        // have nothing to be filled from.
        const std::string shared = _job.exists(sharedDefinitions) ? include(sharedDefinitions, {}) : "";
        const std::vector<const xmlNode*> sprites = childrenNamed(root, "sprite");
        if (sprites.empty())
            return {drawingOf(root, {}, {}, shared)};

        // contentOf leaves out sprite elements, so this holds just what stands between them.
        // Inside defs it draws nothing by itself, but each sprite can refer to it.
        const std::string definitions = shared + "<defs>" + contentOf(root, {}) + "</defs>";
        std::vector<Drawing> drawings;
        for (const xmlNode* sprite : sprites) {
            for (const Parameters& parameters : variantsOf(sprite))
                drawings.push_back(drawingOf(sprite, parameters, attributesOf(root, {}), definitions));
        }
        return drawings;
    }

private:
    Document parse(const std::string& path) {
        static std::once_flag once;
        // libxml2 wants its global set-up done before several threads parse, and call_once makes
        // sure that one thread does it while the others wait.
        std::call_once(once, xmlInitParser);
        const std::string text = _job.read(path);
        // The path is handed over as the document's URL, which fail reads later to name the file.
        // The flags forbid network access and keep libxml2 from printing, since the error is
        // passed to the job below.
        Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), path.c_str(), nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                          xmlFreeDoc);
        if (const xmlError* error = xmlGetLastError(); !document && error) {
            const std::string_view message = error->message;
            _job.error(path, fmt::format("line {}", error->line), message.substr(0, message.find('\n')));
        }
        return document;
    }

    void fail(const xmlNode* node, std::string_view message) {
        // The file comes from the node's own document, so a mistake inside an included file is
        // reported there and not in the file that includes it.
        _job.error(textOf(node->doc->URL), fmt::format("line {}", node->line), message);
    }

    std::string filled(const xmlNode* node, std::string_view text, const Parameters& parameters) {
        std::string error;
        std::string result = fillPlaceholders(text, parameters, error);
        if (!error.empty())
            fail(node, error);
        return result;
    }

    Parameters attributesOf(const xmlNode* node, const Parameters& parameters) {
        Parameters attributes;
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            // Names are stored without their prefix, so xlink:href is found as href. If both are
            // present, emplace keeps the one written first.
            if (!isForeign(attribute->ns) && attribute->children)
                attributes.emplace(textOf(attribute->name),
                                   filled(node, textOf(attribute->children->content), parameters));
        }
        return attributes;
    }

    /// Every combination of the values that the element's attributes list.
    std::vector<Parameters> combinationsOf(const xmlNode* node, const Parameters& outer, bool isVariant) {
        // Starts from the outer parameters and multiplies by each attribute in turn, so attributes
        // with two and three values give six combinations. Values are filled from the outer
        // parameters only, so one attribute cannot refer to another on the same element.
        std::vector<Parameters> combinations = {outer};
        for (const auto& [name, text] : attributesOf(node, outer)) {
            // A repeat treats each attribute as a list. A variant does so only for a single word
            // containing "..", so a label of several words stays one value.
            const bool isList = !isVariant || (text.find("..") != text.npos && text.find(' ') == text.npos);
            std::vector<Parameters> extended;
            for (Parameters parameters : combinations) {
                for (const std::string& value : isList ? valuesOfRange(text) : std::vector{text}) {
                    parameters[name] = value;
                    extended.push_back(parameters);
                }
            }
            combinations = std::move(extended);
        }
        return combinations;
    }

    std::vector<Parameters> variantsOf(const xmlNode* sprite) {
        std::vector<Parameters> variants;
        for (const xmlNode* variant : childrenNamed(sprite, "variant"))
            std::ranges::move(combinationsOf(variant, {}, true), std::back_inserter(variants));
        // A sprite without variants gets one empty parameter set, so that it is still drawn once.
        return variants.empty() ? std::vector<Parameters>(1) : variants;
    }

    std::string include(const std::string& path, const Parameters& parameters) {
        if (_includeDepth == deepestInclude) {
            _job.error(path, {}, "includes itself");
            return {};
        }
        const Document document = parse(path);
        // The depth counts only while the content is being expanded, since that is where nested
        // includes are met. The content is a string of its own and outlives the document.
        ++_includeDepth;
        const std::string content = document ? contentOf(xmlDocGetRootElement(document.get()), parameters) : "";
        --_includeDepth;
        return content;
    }

    std::string contentOf(const xmlNode* parent, const Parameters& parameters) {
        std::string svg;
        for (const xmlNode* node = parent->children; node; node = node->next) {
            // Comments and processing instructions match neither branch and are dropped. CDATA
            // comes out as ordinary escaped text.
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
                svg += escaped(filled(parent, textOf(node->content), parameters));
            else if (node->type == XML_ELEMENT_NODE && !isForeign(node->ns))
                svg += expand(node, parameters);
        }
        return svg;
    }

    std::string expand(const xmlNode* element, const Parameters& parameters) {
        std::string svg;
        // Nothing is written for these two. That keeps sprites out of the definitions that read
        // collects, and variants out of the sprite's own picture.
        if (isElement(element, "sprite") || isElement(element, "variant"))
            return svg;
        if (isElement(element, "repeat")) {
            for (const Parameters& inner : combinationsOf(element, parameters, false))
                svg += contentOf(element, inner);
            return svg;
        }
        Parameters attributes = attributesOf(element, parameters);
        if (isElement(element, "include")) {
            // insert does not replace existing keys, so what the include element sets itself wins
            // over a parameter of the same name from outside.
            attributes.insert(parameters.begin(), parameters.end());
            return include(attributes["href"], attributes);
        }
        if (isElement(element, "feDropShadow"))
            fail(element, "feDropShadow draws nothing; use filter=\"url(#shadow)\", or blur, offset and merge");
        for (const auto& [name, value] : attributes)
            svg += fmt::format(" {}=\"{}\"", name, escaped(value));
        // Prefixes are not written back, so each element falls into the default SVG namespace that
        // drawingOf declares on the outermost tag.
        return fmt::format("<{0}{1}>{2}</{0}>", textOf(element->name), svg, contentOf(element, parameters));
    }

    std::vector<float> numbersOf(const xmlNode* node, const std::string& text) {
        std::vector<float> numbers;
        for (const std::string& word : valuesOfRange(text)) {
            const auto number = evaluate(word.ends_with("px") ? word.substr(0, word.size() - 2) : word, {});
            // A bad word is reported and still adds a 0, so the numbers after it keep their
            // places.
            if (!number)
                fail(node, fmt::format("'{}' is not a number", word));
            numbers.push_back(static_cast<float>(number.value_or(0)));
        }
        return numbers;
    }

    /// As in CSS, one number is every edge and two are each axis; here the horizontal one comes first.
    void readBorder(const xmlNode* node, const std::string& text, Drawing& drawing) {
        const std::vector<float> edges = numbersOf(node, text);
        // The edges run left, top, right, bottom and the numbers repeat over them: "10 20" gives
        // 10, 20, 10, 20. With no numbers the border stays as it was, and the modulo by zero is
        // never reached.
        for (size_t i = 0; i < drawing.border.size() && !edges.empty(); ++i)
            drawing.border[i] = edges[i % edges.size()];
        const auto [left, top, right, bottom] = drawing.border;
        if (left + right > drawing.width || top + bottom > drawing.height)
            fail(node, "the border is larger than the sprite");
    }

    Drawing drawingOf(const xmlNode* node, const Parameters& parameters, Parameters inherited,
                      const std::string& definitions) {
        Parameters attributes = attributesOf(node, parameters);
        // Only these five names pass from the root to a sprite, and the sprite's own value wins.
        // Afterwards each has an entry, empty if neither gave one. A border or viewBox on the root
        // is not passed on.
        for (const char* name : {"size", "origin", "scale", "label", "alone"})
            attributes.try_emplace(name, inherited[name]);

        Drawing drawing;
        drawing.place = fmt::format("line {}", node->line);
        if (isElement(node, "sprite")) {
            drawing.id = attributes["id"];
            if (drawing.id.empty())
                fail(node, "a sprite needs an id");
        }
        // A single number serves as both width and height, because front and back are then the
        // same element: "64" is a square of 64.
        const std::vector<float> size = numbersOf(
            node, attributes.contains("width") ? attributes["width"] + " " + attributes["height"] : attributes["size"]);
        if (size.empty() || size.front() <= 0 || size.back() <= 0) {
            fail(node, "a picture needs size=\"width height\"");
            return drawing;
        }
        drawing.width = size.front();
        drawing.height = size.back();
        const std::vector<float> scale = numbersOf(node, attributes["scale"]);
        drawing.scale = scale.empty() ? defaultScale : scale.front();
        readBorder(node, attributes["border"], drawing);
        drawing.isAlone = drawing.id.empty() || attributes["alone"] == "true";
        drawing.label = attributes["label"];

        // The centre puts the point 0,0 in the middle: a size of 64 by 32 gives the viewBox "-32
        // -16 64 32" instead of "0 0 64 32". A viewBox written on the element itself takes
        // precedence over both.
        const float origin = attributes["origin"] == "centre" ? -0.5f : 0.0f;
        attributes.try_emplace("viewBox", fmt::format("{} {} {} {}", origin * drawing.width, origin * drawing.height,
                                                      drawing.width, drawing.height));
        drawing.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none">{}{}</svg>)",
                        attributes["viewBox"], definitions, contentOf(node, parameters));
        return drawing;
    }

    Job& _job;
    int _includeDepth = 0;
};

}  // namespace

// Each source gets a reader of its own, so the include depth starts from 0. If the source cannot
// be parsed the list is empty.
std::vector<Drawing> readDrawings(Job& job, const std::string& source) {
    return ArtReader(job).read(source);
}

}  // namespace tide::bake
