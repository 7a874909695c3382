# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P gzip_file.cmake: compresses INPUT into OUTPUT and leaves
# INPUT in place, with nothing but POSIX gzip (no --keep, which not every gzip has). -n keeps
# the name and time out of the header, so that two builds give the same bytes.
execute_process(COMMAND gzip -9n INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}.part"
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
