# Writes OUTPUT, a C++ source that holds every example graph file of EXAMPLES_DIR as text, in
# the order of the file names. Run at build time, so that a changed example rebuilds.
file(GLOB files RELATIVE ${EXAMPLES_DIR} ${EXAMPLES_DIR}/*.ostov)
list(SORT files)
set(body "")
foreach(name IN LISTS files)
  file(READ ${EXAMPLES_DIR}/${name} text)
  string(REGEX REPLACE "\\.ostov$" "" id ${name})
  string(APPEND body "        {\"${id}\", R\"ostov(${text})ostov\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Generated from resources/examples by embed_examples.cmake.
#include \"documents/example_texts.h\"

namespace documents {

const std::vector<ExampleText>& exampleTexts() {
    static const std::vector<ExampleText> texts = {
${body}    };
    return texts;
}

}  // namespace documents
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
