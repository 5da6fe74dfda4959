/*
 * Parses the embedded example texts into documents once and serves them from one shared list, in
 * the order the texts come.
 */
#include "documents/examples.h"

#include "documents/example_texts.h"
#include "documents/graph_text.h"

namespace documents {

namespace {

std::vector<Example> readExamples() {
    std::vector<Example> out;
    for (const ExampleText& text : exampleTexts()) {
        out.push_back({text.id, parseGraphText(text.text, std::string(text.id) + GraphExtension)});
    }
    return out;
}

}  // namespace

const std::vector<Example>& examples() {
    // A refused text throws before this is initialised, so the next call parses again; once it is
    // built, pointers from findExample stay valid.
    static const std::vector<Example> all = readExamples();
    return all;
}

const Example* findExample(const std::string& id) {
    for (const Example& example : examples()) {
        if (example.id == id) {
            return &example;
        }
    }
    return nullptr;
}

}  // namespace documents
