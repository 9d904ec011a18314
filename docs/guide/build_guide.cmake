# cmake -DMARKDOWN_PY=... -DSOURCE=guide.md -DPAGE=page.html.in -DIMAGES=images -DOUTPUT=dir -P
# Writes OUTPUT/index.html (the guide in the page's frame) and copies the pictures beside it.
execute_process(
  COMMAND ${MARKDOWN_PY} -e utf-8 -o html -x tables -x toc -x attr_list ${SOURCE}
  OUTPUT_VARIABLE body
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "markdown_py could not convert ${SOURCE}")
endif()
file(STRINGS ${SOURCE} heading REGEX "^# " LIMIT_COUNT 1)
string(REGEX REPLACE "^# +" "" title "${heading}")
file(MAKE_DIRECTORY ${OUTPUT})
file(REMOVE_RECURSE ${OUTPUT}/images)
file(COPY ${IMAGES} DESTINATION ${OUTPUT})
configure_file(${PAGE} ${OUTPUT}/index.html @ONLY)
