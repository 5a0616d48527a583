"""Act three: the Cup, and everything that Valen Crowne does to keep it."""
from ..text import Text
from .chapter import Chapter

DESCRIPTION = Text("Floodlights, superstars and one last chance for the harbour.",
                   "Focos, superestrellas y una última oportunidad para el puerto.")

CHAPTERS = [
    Chapter(
        Text("Bright Lights", "Bajo los Focos"),
        Text("Your first Cup match, and Yuki's first as a Gull.", "Vuestro debut en la Copa, y el de Yuki como Gaviota."),
        opening=[
            ("sol", "Welcome to the capital, darlings! Smile: you're on a screen the size of your village.",
             "¡Bienvenidos a la capital, queridos! Sonreíd: salís en una pantalla del tamaño de vuestro pueblo."),
            ("H1", "My legs have turned to jelly.", "Tengo las piernas como un flan."),
            ("yuki", "Grass, ball, two goals. It's the same game. Stay near me.", "Césped, balón, dos porterías. Es el mismo juego. No te alejes de mí."),
        ],
        win=[
            ("liv", "Yuki, that was an assist. I'm framing this page.", "Yuki, eso ha sido una asistencia. Voy a enmarcar esta página."),
            ("yuki", "My foot slipped. It may slip again.", "Se me ha resbalado el pie. Puede que vuelva a resbalarse."),
        ],
        loss=[
            ("tiago", "No ride for you this time, little dudes. There's always another wave.",
             "Esta vez no pillasteis la ola, coleguitas. Siempre viene otra."),
            ("yuki", "I am new here and out of practice. Train me, and I will fix this.", "Soy nueva y me falta rodaje. Entréname y lo arreglaré."),
        ]),
    Chapter(
        Text("Keeping Time", "A Compás"),
        Text("Kofi sets the tempo and Malik never misses a beat.", "Kofi marca el ritmo y Malik no pierde el compás."),
        opening=[
            ("malik", "An honour. I shall be tackling you shortly; do tell me if it is inconvenient.",
             "Es un honor. En breve procederé a quitarles el balón; avísenme si les viene mal."),
            ("kofi", "Every team has a song. Yours sounds like cutlery falling downstairs. I kind of like it.",
             "Cada equipo tiene su canción. La vuestra suena a cubiertos cayendo por la escalera. Y me gusta."),
        ],
        win=[
            ("kofi", "There's a real tune in there. What are you playing for?", "Ahí dentro hay melodía de verdad. ¿Por qué jugáis?"),
            ("H1", "A bumpy pitch by the sea.", "Por un campo con baches junto al mar."),
            ("kofi", "I had one of those. It's a Crowne hotel now.", "Yo tuve uno así. Ahora es un hotel de Crowne."),
        ],
        loss=[
            ("kofi", "You're rushing, friend. Let the ball breathe.", "Vas acelerado, amigo. Deja respirar al balón."),
            ("liv", "He lives on yellow and green. Let's take them first.", "Vive de las amarillas y las verdes. Cojámoslas antes."),
        ]),
    Chapter(
        Text("Heatwave", "Ola de Calor"),
        Text("The last group match: beat the Suns or go home.", "Último partido del grupo: ganar a los Soles o volver a casa."),
        opening=[
            ("sol", "We're already through, but I never dim for anybody.", "Ya estamos clasificados, pero yo no me apago por nadie."),
            ("kofi", "My contract ends tonight. Play me something worth joining.", "Mi contrato acaba esta noche. Tocad algo a lo que merezca la pena unirse."),
            ("zuri", "Two stars on one pitch, Sol. Somebody is getting eclipsed.", "Dos estrellas en un campo, Sol. Alguna va a quedar eclipsada."),
        ],
        win=[
            ("kofi", "That's the song. Got room for a bass line?", "Esa es la canción. ¿Os cabe un bajo?"),
            ("valen", "Still here? How tiresome. Greta, fetch the rule book. And a pen.",
             "¿Aún siguen aquí? Qué pesadez. Greta, tráeme el reglamento. Y un bolígrafo."),
        ],
        loss=[
            ("sol", "Don't feel bad. Nobody can look straight at me.", "No os sintáis mal. Nadie puede mirarme de frente."),
            ("oskar", "Evolve your best players. This is no place for half measures.", "Haz evolucionar a los mejores. Aquí no valen medias tintas."),
        ]),
    Chapter(
        Text("Small Print", "Letra Pequeña"),
        Text("A brand-new rule bans Yuki and Zuri for one match.", "Una regla recién inventada deja fuera a Yuki y a Zuri un partido."),
        opening=[
            ("valen", "Rule 412: no forwards with four-letter names ending in I. The ink is still wet, do be careful.",
             "Regla 412: prohibidas las delanteras de cuatro letras acabadas en i. Cuidado, la tinta está fresca."),
            ("kofi", "Lucky for me I'm a midfielder.", "Menos mal que yo soy centrocampista."),
            ("H1", "Ban who you like. There's a whole harbour behind us!", "Prohíbe a quien quieras. ¡Tenemos un puerto entero detrás!"),
        ],
        win=[
            ("rocco", "I'm done with Crowne. He called the docks quaint. Give him one from me, Tavo.",
             "Se acabó lo de Crowne. Ha llamado pintoresco al muelle. Métele uno de mi parte, Tavo."),
            ("greta", "I like rules. That was not a rule. That was a tantrum.", "Me gustan las reglas. Eso no era una regla. Era una rabieta."),
        ],
        loss=[
            ("ivo", "Sorry.", "Perdón."),
            ("liv", "Rule 413 says we get a replay. I borrowed his pen.", "La regla 413 dice que se repite el partido. Le cogí el bolígrafo."),
        ]),
    Chapter(
        Text("The Mind Reader", "La Adivina"),
        Text("Indra knows what everyone is thinking. Everyone who is awake.", "Indra sabe lo que piensa todo el mundo. Todo el que está despierto."),
        opening=[
            ("indra", "Valen has hired the best for this quarter-final. I read your plans, and Sami does the sums.",
             "Valen ha contratado a los mejores para estos cuartos. Yo leo vuestros planes y Sami hace las cuentas."),
            ("liv", "Then we won't have a plan. I feel faint. Kumo, you're captain.", "Pues no tendremos plan. Me estoy mareando. Kumo, eres el capitán."),
            ("kumo", "Zzz.", "Zzz."),
        ],
        win=[
            ("indra", "Sheep. Ninety minutes of sheep, jumping a little gate. I have never felt so rested.",
             "Ovejas. Noventa minutos de ovejas saltando una vallita. Nunca me sentí tan descansada."),
            ("kumo", "Did it start yet?", "¿Ha empezado ya?"),
        ],
        loss=[
            ("indra", "You are thinking of trying again. Yes, you should.", "Estás pensando en volver a intentarlo. Sí, deberías."),
            ("yuki", "Kumo is twice as strong today. Defend with him, and leave the rest to us.",
             "Hoy Kumo vale el doble. Defiende con él y déjanos el resto."),
        ]),
    Chapter(
        Text("Fair Play", "Juego Limpio"),
        Text("The semi-final. No tricks, only the best side you have met.", "La semifinal. Sin trampas, solo el mejor equipo que habéis visto."),
        opening=[
            ("malik", "Mr Crowne offered us a fortune to injure you. We have sent it to your harbour, for new nets.",
             "El señor Crowne nos ofreció una fortuna por lesionarlos. La hemos enviado a su puerto, para redes nuevas."),
            ("H1", "Thank you! Does that mean you'll go easy on us?", "¡Gracias! ¿Eso significa que nos lo pondréis fácil?"),
            ("malik", "My dear boy, I would never insult you so.", "Querido muchacho, jamás lo insultaría de ese modo."),
        ],
        win=[
            ("sol", "Outshone, and I loved it! Go and win the whole thing, darlings.", "¡Eclipsada, y me ha encantado! Id a ganarlo todo, queridos."),
            ("oskar", "The final. Two legs, against Crown Athletic. Just like last time.",
             "La final. A doble partido, contra el Atlético Corona. Igual que entonces."),
        ],
        loss=[
            ("malik", "Splendidly fought. Shall we say the same time tomorrow?", "Espléndida lucha. ¿Les parece mañana a la misma hora?"),
            ("liv", "An event or two would toughen us up, and pay for some training.", "Un par de eventos nos curtirían, y pagarían algo de entrenamiento."),
        ]),
    Chapter(
        Text("Thirty Years Later", "Treinta Años Después"),
        Text("The first leg of the final, in the goal where Oskar lost it.", "La ida de la final, en la portería donde Oskar la perdió."),
        opening=[
            ("valen", "Butterfingers Brandt! My father scored that goal. We have the ball in a glass case.",
             "¡Brandt Manos de Mantequilla! Mi padre marcó aquel gol. Tenemos el balón en una vitrina."),
            ("oskar", "Keep it. I've got better things than that now, and they're all wearing my club's shirt.",
             "Quédatelo. Ahora tengo cosas mejores, y todas llevan la camiseta de mi club."),
            ("bram", "I AM NOT CRYING. IT IS SEA SPRAY.", "NO ESTOY LLORANDO. ES LA BRISA DEL MAR."),
        ],
        win=[
            ("oskar", "Last minute, same corner... and it stayed out. It stayed out, lad!", "Último minuto, mismo palo... y no entró. ¡No entró, chaval!"),
            ("valen", "Enough. No more tricks, no more money. Tomorrow I shall simply be better than you.",
             "Basta. Ni más trucos ni más dinero. Mañana, sencillamente, seré mejor que vosotros."),
        ],
        loss=[
            ("valen", "It runs in the family. Yours, and mine.", "Es cosa de familia. De la vuestra y de la mía."),
            ("oskar", "Last time I walked away. Not this time. Give me my gloves.", "La otra vez me marché. Esta vez no. Dame los guantes."),
        ]),
    Chapter(
        Text("The Velkaro Cup", "La Copa Velkaro"),
        Text("One match for the Cup, the pitch and the whole harbour.", "Un partido por la Copa, por el campo y por todo el puerto."),
        opening=[
            ("pip", "Tavo! The whole harbour came! And I brought your old ball, for luck. I only borrowed it a bit.",
             "¡Tavo! ¡Ha venido todo el puerto! Y te traigo tu viejo balón, para que te dé suerte. Solo lo cogí un ratito."),
            ("valen", "I watched you all from my window as a boy, you know. Nobody ever asked me to play.",
             "De niño veía jugar en ese campo desde mi ventana, ¿sabes? Nadie me invitó nunca."),
            ("H1", "Well, I'm asking now. Come on, Valen. Play!", "Pues yo te invito ahora. Vamos, Valen. ¡A jugar!"),
        ],
        win=[
            ("H1", "We did it! The Cup is ours, and the pitch belongs to the harbour for ever!",
             "¡Lo logramos! ¡La Copa es nuestra y el campo será del puerto para siempre!"),
            ("valen", "I lost, I am covered in mud, and it was the best day of my life. When do you... train?",
             "He perdido, estoy lleno de barro y ha sido el mejor día de mi vida. ¿Cuándo... entrenáis?"),
            ("oskar", "Sundays at nine. Bring a rake.", "Los domingos a las nueve. Tráete un rastrillo."),
            ("yuki", "Very well. One hug. All of you. Quickly.", "Está bien. Un abrazo. Todos. Rápido."),
        ],
        loss=[
            ("valen", "Get up, Marea. That was far too much fun to end like this.", "Levanta, Marea. Ha sido demasiado divertido para acabar así."),
            ("H1", "Gulls always come back. Ask anyone with a sandwich.", "Las gaviotas siempre vuelven. Pregunta a cualquiera con un bocadillo."),
        ]),
]
