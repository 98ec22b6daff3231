# What packaging/windows/make-packages needs to know of this build to make
# the zip and the installer (scripts/windows --package runs it): the names
# and the version, from here alone.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/windows/package.env CONTENT
"VERSION='${PROJECT_VERSION}'
PRODUCT_NAME='${VANTRELO_PRODUCT_NAME}'
PUBLISHER='${VANTRELO_PUBLISHER}'
DESCRIPTION='${PROJECT_DESCRIPTION}'
PROGRAM='$<TARGET_FILE:vantrelo>'
ICON='${PROJECT_SOURCE_DIR}/data/vantrelo.ico'
")
