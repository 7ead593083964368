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

# The unlock icons of the items: one picture for each, so that no two items of one kind look alike.

# Writes art/unlocks/NAME.svg from tools/pictures/PATTERN.svg.in, whose placeholders are given as pairs of a name
# and a value, and adds its picture to `built_assets`.
function(bauble_unlock_icon pattern name)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs key value)
        set(${key} "${value}")
    endwhile()
    set(svg ${CMAKE_BINARY_DIR}/pictures/unlocks/${name}.svg)
    configure_file(${CMAKE_SOURCE_DIR}/tools/pictures/${pattern}.svg.in ${svg} @ONLY)
    bauble_asset(${svg} art/unlocks/${name}.png ${RSVG_CONVERT} ${svg} --output)
    set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

# Gems by cut and colour: round, oval, heart, princess, pear, emerald, marquise, trillion.
set(GEM_SHAPES
    "M40 128a88 88 0 1 0 176 0a88 88 0 1 0-176 0Z"
    "M58 128a70 94 0 1 0 140 0a70 94 0 1 0-140 0Z"
    "M128 76C150 26 232 36 232 102C232 154 172 194 128 220C84 194 24 154 24 102C24 36 106 26 128 76Z"
    "M50 50H206V206H50Z"
    "M128 30C176 92 204 132 204 164A76 76 0 0 1 52 164C52 132 80 92 128 30Z"
    "M86 40H170L212 82V174L170 216H86L44 174V82Z"
    "M128 26Q226 128 128 230Q30 128 128 26Z"
    "M128 38Q138 38 224 196Q226 206 216 206H40Q30 206 32 196Q118 38 128 38Z")
set(GEM_COLORS "#58C2FF" "#FF5C9D" "#4CD964" "#9470F2" "#FF6B5E" "#A8EDD5" "#FFC83D" "#E9FBFF")
foreach(id RANGE 7)
    list(GET GEM_SHAPES ${id} shape)
    list(GET GEM_COLORS ${id} color)
    bauble_unlock_icon(unlock_gem Jewel_${id} SHAPE "${shape}" COLOR ${color} LOOP none)
endforeach()

# Charms, from 1: star, heart, moon, clover, bow, crown, lightning, kite.
set(CHARM_SHAPES
    "M128 46L150 106L214 108L164 146L182 208L128 172L74 208L92 146L42 108L106 106Z"
    "M128 86C146 48 214 56 214 110C214 152 164 186 128 208C92 186 42 152 42 110C42 56 110 48 128 86Z"
    "M160 48A84 84 0 1 0 210 172A68 68 0 1 1 160 48Z"
    "M108 108a36 36 0 1 1 40 0a36 36 0 1 1 0 40a36 36 0 1 1-40 0a36 36 0 1 1 0-40Z"
    "M128 128L52 76Q38 128 52 180ZM128 128L204 76Q218 128 204 180ZM110 110H146V146H110Z"
    "M44 200V90L88 134L128 62L168 134L212 90V200Z"
    "M150 46L72 144H124L104 226L190 112H138Z"
    "M128 50L200 128L128 214L56 128Z")
set(CHARM_COLORS "#FFC83D" "#FF5C9D" "#C9B6FF" "#4CD964" "#FFB5D0" "#FF9F38" "#58C2FF" "#A8EDD5")
foreach(index RANGE 7)
    math(EXPR id "${index} + 1")
    list(GET CHARM_SHAPES ${index} shape)
    list(GET CHARM_COLORS ${index} color)
    bauble_unlock_icon(unlock_gem Decoration_${id} SHAPE "${shape}" COLOR ${color} LOOP inline)
endforeach()

# Holders by their setting: claws, bezel, heart, flower, square, crown.
set(HOLDER_HEADS
    "M88 56L104 104H152L168 56L148 82L128 46L108 82Z"
    "M84 80a44 32 0 1 0 88 0a44 32 0 1 0-88 0Z"
    "M128 72C138 48 178 52 178 82C178 104 152 120 128 134C104 120 78 104 78 82C78 52 118 48 128 72Z"
    "M112 70a26 26 0 1 1 32 0a26 26 0 1 1 0 32a26 26 0 1 1-32 0a26 26 0 1 1 0-32Z"
    "M94 44H162V112H94Z"
    "M82 114V52L106 78L128 38L150 78L174 52V114Z")
set(HOLDER_METALS "#FFC83D" "#D5DAE6" "#F2A97E" "#FFB5D0" "#FFC83D" "#D5DAE6")
foreach(id RANGE 5)
    list(GET HOLDER_HEADS ${id} head)
    list(GET HOLDER_METALS ${id} metal)
    bauble_unlock_icon(unlock_holder Pedestal_${id} HEAD "${head}" METAL ${metal})
endforeach()

set(SPRAY_COLORS
    "#FF5C9D" "#FFC83D" "#58C2FF" "#4CD964" "#9470F2" "#FF6B5E" "#FFB5D0" "#A8EDD5" "#FF9F38" "#2EC4B6" "#C9B6FF"
    "#FFF06A" "#3D7BF2" "#B6E85A" "#D65CFF" "#FFFFFF" "#A0522D" "#3A3A4A" "#D5DAE6" "#E6B85C" "#E8344E" "#6A4FE0")
foreach(id RANGE 21)
    list(GET SPRAY_COLORS ${id} color)
    bauble_unlock_icon(unlock_can Spray_${id} COLOR ${color})
endforeach()

# The workpieces, each kind in its own materials and outlines.
set(NUT_SHAPES "M74 34H182L236 128L182 222H74L20 128Z" "M42 42H214V214H42Z" "M74 34H182L236 128L182 222H74L20 128Z")
set(NUT_METALS "#D5DAE6" "#FFC83D" "#F2A97E")
set(NUT_HOLES "#8F93B3" "#C9912B" "#B86E4B")
foreach(id RANGE 2)
    list(GET NUT_SHAPES ${id} shape)
    list(GET NUT_METALS ${id} metal)
    list(GET NUT_HOLES ${id} hole)
    bauble_unlock_icon(unlock_blank Nut_${id} TURN 0 SHAPE "${shape}" COLOR ${metal} DARK ${hole}
                       INNER "M74 128a54 54 0 1 0 108 0a54 54 0 1 0-108 0Z" SHINE "M84 58H150")
endforeach()

set(SPOON_SHAPES
    "M120 108C66 84 86 0 128 0S190 84 136 108L146 236Q128 266 110 236Z"
    "M118 112C80 90 90 6 128 6S176 90 138 112L142 222A16 16 0 1 1 114 222Z"
    "M120 108C66 84 86 0 128 0S190 84 136 108L140 200L158 226L128 250L98 226L116 200Z"
    "M122 110C92 92 100 12 128 12S164 92 134 110L140 236Q128 258 116 236Z"
    "M116 104C58 78 80 0 128 0S198 78 140 104L146 226Q128 256 110 226Z"
    "M120 108C66 84 86 0 128 0S190 84 136 108L138 206C166 196 178 232 128 250C78 232 90 196 118 206Z")
set(SPOON_METALS "#D5DAE6" "#FFC83D" "#F2A97E" "#A9AEC7" "#FFB5D0" "#E6B85C")
foreach(id RANGE 5)
    list(GET SPOON_SHAPES ${id} shape)
    list(GET SPOON_METALS ${id} metal)
    bauble_unlock_icon(unlock_blank Spoon_${id} TURN 40 SHAPE "${shape}" COLOR ${metal} DARK ${metal} INNER ""
                       SHINE "M112 34Q102 56 114 78")
endforeach()

set(BOTTLE_SHAPES
    "M110 30H146V78Q182 98 182 130V218Q182 238 162 238H94Q74 238 74 218V130Q74 98 110 78Z"
    "M110 30H146V98A72 72 0 1 1 110 98Z"
    "M110 30H146V80H186V226Q186 238 174 238H82Q70 238 70 226V80H110Z"
    "M110 30H146V70Q172 84 160 118Q196 140 190 190Q184 238 128 238Q72 238 66 190Q60 140 96 118Q84 84 110 70Z")
set(BOTTLE_GLASS "#5FDDB0" "#58C2FF" "#FF9F38" "#FFB5D0")
foreach(id RANGE 3)
    list(GET BOTTLE_SHAPES ${id} shape)
    list(GET BOTTLE_GLASS ${id} glass)
    bauble_unlock_icon(unlock_blank Bottle_${id} TURN 20 SHAPE "${shape}" COLOR ${glass} DARK "#FFC83D"
                       INNER "M104 14H152V38H104Z" SHINE "M94 150Q96 126 114 112")
endforeach()

# The shapes of glass piece that the laser cuts: heart, drop, star and oval.
set(PIECE_SHAPES
    "M128 226C74 186 30 150 30 98C30 62 56 40 86 40C106 40 120 52 128 68C136 52 150 40 170 40C200 40 226 62 226 98C226 150 182 186 128 226Z"
    "M128 24C150 72 196 118 196 164C196 204 166 232 128 232S60 204 60 164C60 118 106 72 128 24Z"
    "M128 22L156 94L232 98L172 144L194 220L128 176L62 220L84 144L24 98L100 94Z"
    "M128 24C180 24 206 74 206 128S180 232 128 232S50 182 50 128S76 24 128 24Z")
set(PIECE_GLASS "#A8EDD5" "#8FDBFF" "#FFE27A" "#FFB5D0")
foreach(id RANGE 3)
    list(GET PIECE_SHAPES ${id} shape)
    list(GET PIECE_GLASS ${id} glass)
    bauble_unlock_icon(unlock_gem BrokenPiece_${id} SHAPE "${shape}" COLOR ${glass} LOOP none)
endforeach()

# The result window's titles, two for each number of stars: art/result/title_N.svg.
set(RESULT_WORDS "NICE!" "GOOD JOB!" "GREAT!" "WELL DONE!" "AMAZING!" "PERFECT!")
set(RESULT_TOPS "#8FDBFF" "#8FDBFF" "#D9CCFF" "#D9CCFF" "#FFE27A" "#FFE27A")
set(RESULT_BOTTOMS "#45AEF7" "#45AEF7" "#9470F2" "#9470F2" "#FFB21D" "#FFB21D")
set(RESULT_DARKS "#3C86DB" "#3C86DB" "#6E4FD1" "#6E4FD1" "#E08A10" "#E08A10")
foreach(index RANGE 5)
    list(GET RESULT_WORDS ${index} WORD)
    list(GET RESULT_TOPS ${index} TOP)
    list(GET RESULT_BOTTOMS ${index} BOTTOM)
    list(GET RESULT_DARKS ${index} DARK)
    set(svg ${CMAKE_BINARY_DIR}/pictures/result/title_${index}.svg)
    configure_file(${CMAKE_SOURCE_DIR}/tools/pictures/result_title.svg.in ${svg} @ONLY)
    bauble_asset(${svg} art/result/title_${index}.png ${RSVG_CONVERT} ${svg} --output)
endforeach()
