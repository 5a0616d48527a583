# The baker finds out for itself what has changed, so it runs with every build.
set(VELKARO_CONTENT ${PROJECT_BINARY_DIR}/content)
add_custom_target(content ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/bake.py --out ${VELKARO_CONTENT}
    COMMENT "Baking the content"
    USES_TERMINAL)
