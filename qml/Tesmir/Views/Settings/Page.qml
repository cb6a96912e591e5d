import Corvalite 1.0 as C

C.Page {}
