# Pictures that are made from a pattern when the project is built: the customers' order bubbles, one for each of
# the first days and six that the later days repeat.

set(ORDER_METALS "#FFC83D" "#D5DAE6" "#F2A97E")
set(ORDER_GEMS "#FF5C9D" "#58C2FF" "#4CD964" "#9470F2" "#FF6B5E" "#A8EDD5")
set(ORDER_ACCENTS "#FFC83D" "#FFB5D0" "#C9B6FF")

# Writes art/NAME.svg from the pattern with variant `index`, and adds its picture to `built_assets`.
function(bauble_order_bubble name index)
    math(EXPR metal "${index} % 3")
    math(EXPR gem "(${index} * 5) % 6")
    math(EXPR accent "(${index} / 2) % 3")
    math(EXPR kind "${index} % 4")
    list(GET ORDER_METALS ${metal} METAL)
    list(GET ORDER_GEMS ${gem} GEM)
    list(GET ORDER_ACCENTS ${accent} ACCENT)
    # One day in four asks for a necklace.
    if(kind EQUAL 3)
        set(RING none)
        set(NECKLACE inline)
    else()
        set(RING inline)
        set(NECKLACE none)
    endif()
    set(svg ${CMAKE_BINARY_DIR}/pictures/${name}.svg)
    configure_file(${CMAKE_SOURCE_DIR}/tools/pictures/order_bubble.svg.in ${svg} @ONLY)
    bauble_asset(${svg} art/${name}.png ${RSVG_CONVERT} ${svg} --output)
    set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

foreach(day RANGE 2 21)
    bauble_order_bubble(chat_bubble_${day} ${day})
endforeach()
foreach(index RANGE 0 5)
    math(EXPR variant "${index} + 22")
    bauble_order_bubble(Looop_general_${index} ${variant})
endforeach()
